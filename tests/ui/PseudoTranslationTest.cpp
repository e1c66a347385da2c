// Every text that the windows show passes through a translation. A
// pseudo-translation turns each translated text into accented letters in
// brackets ("[Ŝéŕṽéŕ Àððŕéšš]"), the core's messages too; a word left in plain
// ASCII letters on screen never reached a translation.
#include "common/Translate.h"
#include "find/FakeSources.h"
#include "find/KeyStore.h"
#include "status/FakeA2sServers.h"
#include "support/TempFolder.h"
#include "ui/Language.h"
#include "ui/files/DirectoryMenuController.h"
#include "ui/files/FileCommands.h"
#include "ui/files/PredefinedPathsWindow.h"
#include "ui/find/FindServersWindow.h"
#include "ui/find/KeyDialog.h"
#include "ui/qt/QtDialogs.h"
#include "ui/status/ServerDetailsPane.h"
#include "ui/status/StatusController.h"
#include "ui/widgets/SpeedButton.h"
#include "WindowTestSupport.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QCheckBox>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTextEdit>
#include <QTimer>
#include <QTranslator>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace quornel::ui {
namespace {

using quornel::testing::FakeA2sServers;
using quornel::testing::FakeHttpServer;
using quornel::testing::FakeServerSpec;

// Each ASCII letter as an accented one of the same shape, so that a
// pseudo-translated text keeps no plain word; placeholders (%1, %n, %L1),
// markup and entities stay as they are.
QString Accented(const QString& source)
{
    // Both tables hold 26 characters in alphabet order, each a single UTF-16 unit, so a letter's
    // offset from 'a' or 'A' picks its replacement by position.
    static const QString lower = QStringLiteral("àƀçðéƒĝĥîĵķļɱñôþǫŕšţûṽŵẋýž");
    static const QString upper = QStringLiteral("ÀƁÇÐÉƑĜĤÎĴĶĻṀÑÔÞǪŔŠŢÛṼŴẊÝŽ");
    QString out;
    for (qsizetype i = 0; i < source.size(); ++i) {
        const QChar c = source[i];
        // A placeholder is '%', an optional 'L', then 'n' or a digit followed by more digits;
        // "%L12 of" copies "%L12" whole. A lone '%' or "%x" falls through: the '%' is copied by
        // the last branch and the next letter is accented on the next pass.
        if (c == QLatin1Char('%')) {
            qsizetype end = i + 1;
            if (end < source.size() && source[end] == QLatin1Char('L'))
                ++end;
            // For "%Lx" nothing is kept here; '%' is copied below and 'L' is accented on the next
            // iteration, because i has not moved.
            if (end < source.size() && (source[end] == QLatin1Char('n') || source[end].isDigit())) {
                while (end + 1 < source.size() && source[end + 1].isDigit())
                    ++end;
                // Copies the span from i through end inclusive; setting i to end lets the loop's
                // ++i step past it.
                out += source.mid(i, end - i + 1);
                i = end;
                continue;
            }
        }
        // A tag or entity is kept only if the span up to the first '>' or ';' has the shape of
        // one. In "5 < 6 >" the span "< 6 >" fails the pattern, so '<' is copied and the rest
        // accented as usual; with no closing character indexOf gives -1 and end > i is false.
        if (c == QLatin1Char('<') || c == QLatin1Char('&')) {
            const QChar close = c == QLatin1Char('<') ? QLatin1Char('>') : QLatin1Char(';');
            const qsizetype end = source.indexOf(close, i);
            // The pattern is anchored at the start and the span ends at the first closing
            // character, so a match covers the whole span: "<b>" and "&amp;" are kept, while "&a
            // b;" and "&D;" are not.
            static const QRegularExpression tagOrEntity(QStringLiteral("^(<[/a-zA-Z][^<>]*>|&[a-z]+;)"));
            if (end > i && tagOrEntity.match(source.mid(i, end - i + 1)).hasMatch()) {
                out += source.mid(i, end - i + 1);
                i = end;
                continue;
            }
        }
        // Only ASCII letters change; digits, punctuation, spaces and letters that are already
        // non-ASCII pass through unchanged.
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            out += lower[c.unicode() - 'a'];
        else if (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
            out += upper[c.unicode() - 'A'];
        else
            out += c;
    }
    return out;
}

// Loads no file but answers every source text, so each text translated through Qt comes back
// bracketed and accented.
class PseudoTranslator final : public QTranslator {
public:
    // A QTranslator with nothing loaded reports itself empty; this one loads nothing, so it says
    // it is not empty.
    bool isEmpty() const override { return false; }
    // Context, disambiguation and count are ignored. "Open %1" comes back as "[Ôþéñ %1]", and
    // because %n survives Accented, Qt can still put the count into plural texts.
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        // An empty result means no translation, so Qt falls back to the source text for a null or
        // empty source.
        if (!source || !*source)
            return {};
        // Qt reads its layout direction from the translation.
        if (qstrcmp(source, "QT_LAYOUT_DIRECTION") == 0)
            return QStringLiteral("LTR");
        Q_UNUSED(context);
        return QLatin1Char('[') + Accented(QString::fromUtf8(source)) + QLatin1Char(']');
    }
};

// Passed to SetTranslator as the core's hook: each core message goes through
// QCoreApplication::translate, so the installed PseudoTranslator brackets it as well. The result
// is returned as UTF-8.
std::string PseudoCore(const char* context, const char* text, const char* disambiguation, int n)
{
    return QCoreApplication::translate(context, text, disambiguation, n).toStdString();
}

// The pseudo-translation, for the window's texts and Qt's and the core's,
// for as long as this lives.
class PseudoLanguage final {
public:
    // Each test builds this before its window, so every widget is created with the pseudo texts
    // already in place.
    PseudoLanguage()
    {
        QCoreApplication::installTranslator(&translator_);
        SetTranslator(&PseudoCore);
    }
    // Undoes the steps in reverse order: the core hook first, then the Qt translator.
    ~PseudoLanguage()
    {
        SetTranslator(nullptr);
        QCoreApplication::removeTranslator(&translator_);
    }
    // Qt holds the translator by address, so a copy would own a translator that was never
    // installed and would remove it on destruction.
    PseudoLanguage(const PseudoLanguage&) = delete;
    PseudoLanguage& operator=(const PseudoLanguage&) = delete;

private:
    // The destructor body removes it from Qt before this member is destroyed, so Qt never keeps a
    // dangling translator.
    PseudoTranslator translator_;
};

// One text on screen and where it was seen.
struct Seen {
    QString where;
    QString text;
};

// Every text a window shows or tells: titles, labels, buttons, hints,
// accessible names, the items of boxes and menus, the headers and cells of
// lists.
class TextCollector {
public:
    // Empty and whitespace-only texts are skipped, so unset tips, titles and names add nothing.
    void Add(const QString& where, const QString& text)
    {
        if (!text.trimmed().isEmpty())
            seen.push_back({where, text});
    }
    void Add(const QString& where, const std::string& text) { Add(where, QString::fromStdString(text)); }

    void Actions(const QString& where, const QList<QAction*>& actions)
    {
        for (QAction* action : actions) {
            if (action->isSeparator())
                continue;
            // Entries are named by object name, or by the text when there is none.
            const QString name = where + QLatin1Char('/') + (action->objectName().isEmpty() ? action->text() : action->objectName());
            Add(name, action->text());
            // Qt reports an unset tooltip as the text without its '&' marks; such a tip is
            // skipped, because it would only repeat the text. For "&Open" with the tip "Open",
            // nothing is added for the tip.
            Add(name + QStringLiteral(" tip"), action->toolTip() == QString(action->text()).remove(QLatin1Char('&')) ? QString() : action->toolTip());
            Add(name + QStringLiteral(" status"), action->statusTip());
            // Submenus are walked through Menu, so their show and hide signals fire as well.
            if (QMenu* menu = action->menu())
                Menu(menu);
        }
    }

    // A menu as it is when it opens.
    void Menu(QMenu* menu)
    {
        // Emitting the signal runs any slot that fills or updates the menu when it opens, so the
        // actions read next are the ones a user would see.
        emit menu->aboutToShow();
        Add(menu->objectName(), menu->title());
        Actions(menu->objectName(), menu->actions());
        emit menu->aboutToHide();
    }

    // Header texts are read in three roles for each column, then the cells in the same roles.
    void Model(const QString& where, const QAbstractItemModel* model)
    {
        for (int column = 0; column < model->columnCount(); ++column) {
            for (const int role : {int(Qt::DisplayRole), int(Qt::ToolTipRole), int(Qt::StatusTipRole)})
                Add(where + QStringLiteral(" header %1").arg(column), model->headerData(column, Qt::Horizontal, role).toString());
        }
        // A lambda cannot name itself, so it receives itself as its first argument in order to
        // recurse into the children of each row.
        const auto rows = [&](const auto& self, const QModelIndex& parent) -> void {
            // At most 50 rows are read under each parent, which bounds the cost on long lists.
            for (int row = 0; row < std::min(model->rowCount(parent), 50); ++row) {
                for (int column = 0; column < model->columnCount(parent); ++column) {
                    const QModelIndex index = model->index(row, column, parent);
                    for (const int role : {int(Qt::DisplayRole), int(Qt::ToolTipRole), int(Qt::StatusTipRole)})
                        Add(where + QStringLiteral(" cell %1,%2").arg(row).arg(column), index.data(role).toString());
                }
                // Children hang under column 0 of their row, so that index is the parent passed to
                // the next level.
                self(self, model->index(row, 0, parent));
            }
        };
        rows(rows, QModelIndex());
    }

    void Widget(QWidget* top)
    {
        // The top widget is put first, and all its descendants follow in findChildren order.
        QList<QWidget*> widgets = top->findChildren<QWidget*>();
        widgets.prepend(top);
        for (QWidget* w : widgets) {
            // Each entry is labelled "top/object(Class)" so that a failure points at the widget.
            const QString where = (top->objectName() + QLatin1Char('/') + w->objectName() + QLatin1Char('(') +
                                   QString::fromLatin1(w->metaObject()->className()) + QLatin1Char(')'));
            // A menu is read only through Menu and is skipped for the rest, so its actions are not
            // collected twice.
            if (QMenu* menu = qobject_cast<QMenu*>(w)) {
                Menu(menu);
                continue;
            }
            // Only windows have titles that appear on screen.
            if (w->isWindow())
                Add(where + QStringLiteral(" title"), w->windowTitle());
            Add(where + QStringLiteral(" tip"), w->toolTip());
            Add(where + QStringLiteral(" status"), w->statusTip());
            Add(where + QStringLiteral(" what's this"), w->whatsThis());
            Add(where + QStringLiteral(" accessible"), w->accessibleName());
            Add(where + QStringLiteral(" accessible description"), w->accessibleDescription());
            Actions(where, w->actions());
            if (auto* label = qobject_cast<QLabel*>(w))
                Add(where, label->text());
            if (auto* button = qobject_cast<QAbstractButton*>(w))
                Add(where, button->text());
            if (auto* edit = qobject_cast<QLineEdit*>(w))
                Add(where + QStringLiteral(" placeholder"), edit->placeholderText());
            if (auto* box = qobject_cast<QGroupBox*>(w))
                Add(where, box->title());
            if (auto* combo = qobject_cast<QComboBox*>(w)) {
                for (int i = 0; i < combo->count(); ++i) {
                    Add(where + QStringLiteral(" item"), combo->itemText(i));
                    Add(where + QStringLiteral(" item tip"), combo->itemData(i, Qt::ToolTipRole).toString());
                }
            }
            if (auto* spin = qobject_cast<QSpinBox*>(w)) {
                Add(where + QStringLiteral(" prefix"), spin->prefix());
                Add(where + QStringLiteral(" suffix"), spin->suffix());
                Add(where + QStringLiteral(" special"), spin->specialValueText());
            }
            if (auto* text = qobject_cast<QPlainTextEdit*>(w))
                Add(where, text->toPlainText());
            if (auto* text = qobject_cast<QTextEdit*>(w))
                Add(where, text->toPlainText());
            // Item views hand their model to Model, so headers and cells are checked too.
            if (auto* view = qobject_cast<QAbstractItemView*>(w); view && view->model())
                Model(where, view->model());
        }
    }

    // The box's texts, and what a file dialog or a question asked.
    void Asked(const testing::FakeDialogs& dialogs)
    {
        // The fake dialogs open no widgets and only record what was asked, so these texts are read
        // from those records.
        for (const auto& box : dialogs.messageBoxes) {
            Add(QStringLiteral("message box"), box.text);
            Add(QStringLiteral("message box title"), box.caption);
        }
        for (const auto& input : dialogs.inputCalls) {
            Add(QStringLiteral("input box title"), input.caption);
            Add(QStringLiteral("input box"), input.prompt);
        }
        // Loops over pointers to both request lists to add their titles in one pass.
        for (const auto* requests : {&dialogs.openRequests, &dialogs.saveRequests}) {
            for (const FileDialogRequest& request : *requests)
                Add(QStringLiteral("file dialog title"), request.title);
        }
        for (const std::string& prompt : dialogs.folderPrompts)
            Add(QStringLiteral("folder dialog"), prompt);
    }

    // Kept in the order collected; ExpectAllTranslated reports each one that fails.
    std::vector<Seen> seen;
};

// The words of a text in plain ASCII letters, once what stays as it is
// (markup, links, names, addresses, paths, the system's words) is taken out.
QStringList PlainWords(QString text, const QStringList& kept, const std::vector<QRegularExpression>& keptPatterns)
{
    static const QRegularExpression markup(QStringLiteral("<[^<>]*>|https?://[^\\s<>\"]*"));
    // Tags and links are blanked only for text that looks rich or has "://", so a plain "<" in
    // ordinary text is not taken for a tag.
    if (Qt::mightBeRichText(text) || text.contains(QLatin1String("://")))
        text.replace(markup, QStringLiteral(" "));
    // Patterns are blanked before the literal strings, and each is replaced with a space so that
    // the words on either side do not join into a new word.
    for (const QRegularExpression& pattern : keptPatterns)
        text.replace(pattern, QStringLiteral(" "));
    for (const QString& k : kept)
        text.replace(k, QStringLiteral(" "));
    // Needs two ASCII letters in a row: accented letters never match, and neither does the lone
    // 'n' of "%n" or 'L' of "%L1", so "[Ôþéñ %n]" yields no words.
    static const QRegularExpression word(QStringLiteral("[A-Za-z]{2,}"));
    QStringList words;
    for (auto it = word.globalMatch(text); it.hasNext();)
        words << it.next().captured();
    return words;
}

std::string Entry(const std::string& address, const std::string& name)
{
    // One server entry of the fake web API's answer; the values are inserted as given.
    return R"({"addr":")" + address + R"(","name":")" + name + R"(","map":"de_dust2","players":1,"max_players":20})";
}

class PseudoTranslationTest : public testing::WindowFixture {
protected:
    // Fails for every collected text with a word that did not pass through a translation.
    void ExpectAllTranslated(const TextCollector& texts)
    {
        // Texts allowed to stay as they are: names, fixture data, paths and system messages. The
        // folder is listed both as given and in native form.
        QStringList kept = {
            // The program's name and its author, a credit in every language.
            QStringLiteral("Quornel"), QStringLiteral("coded by  ][ Moltrix ]["),
            // The fixture's servers, maps, players, files and folders.
            QStringLiteral("de_dust2"), QStringLiteral("cs_office"), QStringLiteral("Alpha"), QStringLiteral("Beta"),
            QStringLiteral("Crowded"), QStringLiteral("Honest"), QStringLiteral("Kate"), QStringLiteral("mp_timelimit"),
            QStringLiteral("relay"), QStringLiteral("listed"), QStringLiteral("garbage"), QStringLiteral("FavSvrLst.zip"), ToQt(folder.string()),
            QDir::tempPath(), QDir::toNativeSeparators(settingsDir.path()), settingsDir.path(),
            QStringLiteral("localhost"), QStringLiteral("Counter-Strike (cstrike)"),
            // The system's own words (strerror), in the system's language.
            QStringLiteral("No such file or directory")};
        // Each language's name in its own words.
        for (const Language& language : Languages())
            kept << language.name;
        // Library messages carry variable parts such as paths and addresses, so they are matched
        // by pattern.
        const std::vector<QRegularExpression> keptPatterns = {
            // libzip's own message, shown as the detail after the translated reason.
            QRegularExpression(QStringLiteral("Failed to open '[^']*'")),
            // libcurl's own message inside a translated sentence.
            QRegularExpression(QStringLiteral("Failed to connect to [^\\]]*")),
        };
        // One failure for each offending text, giving where it was seen, the text and its plain
        // words.
        for (const Seen& seen : texts.seen) {
            const QStringList words = PlainWords(seen.text, kept, keptPatterns);
            EXPECT_TRUE(words.isEmpty()) << seen.where.toStdString() << ": \"" << seen.text.toStdString() << "\" ("
                                         << words.join(QLatin1Char(' ')).toStdString() << ")";
        }
    }

    // Unique per random seed and per fixture object, so tests never share a folder.
    std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                   ("quornel-pseudo-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                                    std::to_string(reinterpret_cast<uintptr_t>(this)));

private:
    // Members are initialised in declaration order, so folder is set before it is created here,
    // when the fixture is built.
    bool made = std::filesystem::create_directories(folder);
};

// A fake server that answers with the given name, map and counts, and one bot.
FakeServerSpec Answering(const char* name, const char* map, uint8_t players, uint8_t maxPlayers)
{
    FakeServerSpec spec;
    spec.info.name = name;
    spec.info.map = map;
    spec.info.players = players;
    spec.info.maxPlayers = maxPlayers;
    spec.info.bots = 1;
    return spec;
}

TEST_F(PseudoTranslationTest, TheMainWindowItsMenusAndItsMessages)
{
    const PseudoLanguage pseudo;
    FakeServerSpec alpha = Answering("Alpha", "de_dust2", 7, 32);
    alpha.players = {{"Kate", 10, 3723.4f}};
    alpha.rules = {{"mp_timelimit", "30"}};
    // Answering, silent, answering: the query yields both answers and a silent server.
    FakeA2sServers servers(std::vector<FakeServerSpec>{alpha, FakeServerSpec{testing::Behaviour::Silent}, Answering("Beta", "cs_office", 3, 32)});
    ASSERT_TRUE(ShowWindow());
    // The last entry is not among the fake servers, so the list holds a row that never answers.
    testing::FillList(*form, std::vector<std::pair<std::string, std::string>>{
                                 {servers.Address(0), "Alpha"}, {servers.Address(1), "Beta"}, {servers.Address(2), "Beta"}, {"[::1]:27015", "Beta"}});
    TextCollector texts;
    texts.Widget(form.get());

    // The directory menu as each of its buttons opens it.
    for (const char* name : {"loadButton", "exportButton", "backupButton", "restoreButton"}) {
        auto* button = Find<SpeedButton>(name);
        // Enabled so that the drop-down can open its menu whatever the list's state.
        button->setEnabled(true);
        emit button->dropDownPressed(true);
        texts.Menu(form->Directories().Menu());
        // Hidden so that the next button opens the menu afresh.
        form->Directories().Menu()->hide();
    }

    // The answers of the servers, their details, and what the menu does with them.
    QTest::keyClick(form.get(), Qt::Key_F5);
    auto* hint = Find<QLabel>("hintLabel");
    // Waits up to 10 s for the query started by F5 to finish with results.
    ASSERT_TRUE(QTest::qWaitFor([&] { return form->Status().HasResults() && !form->Status().Running(); }, 10000));
    texts.Add(QStringLiteral("hint after the query"), hint->text());
    ClickRow(0);
    form->DetailsAction()->trigger();
    ASSERT_NE(form->Details(), nullptr);
    // The details pane builds its views after the action, so the test waits for them and then lets
    // them fill.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !form->Details()->findChildren<QAbstractItemView*>().isEmpty(); }, 5000));
    QTest::qWait(300);
    texts.Widget(form.get());
    // Reads the hint as it is after the silent rows are selected.
    Find<QAction>("selectSilentAction")->trigger();
    texts.Add(QStringLiteral("hint after selecting the silent"), hint->text());

    // Messages of the window and of the core.
    dialogs.answers.push_back(DialogAnswer::No);
    QTest::mouseClick(Button("clearButton"), Qt::LeftButton);
    Find<QAction>("Language_ru")->trigger();
    Find<QAction>("ContactInfoItem")->trigger();
    // A file that does not exist, so loading fails with the system's message, which is listed as
    // kept.
    dialogs.openFiles = {ToQt(folder.string() + "/missing.vdf").toStdString()};
    form->Files().LoadFavorites();
    // The archive is absent, so the restore reports libzip's "Failed to open" detail, which is
    // matched by pattern.
    dialogs.openFiles = {folder.string() + "/FavSvrLst.zip"};
    dialogs.saveFiles = {folder.string() + "/ServerBrowser.vdf"};
    form->Files().RestoreFavorites();
    // Unparseable lines and an out-of-range port, so the paste reports what it rejected.
    clipboard.text = "garbage\n1.2.3.4:99999 ; garbage\n";
    QTest::mouseClick(Button("pasteButton"), Qt::LeftButton);
    texts.Add(QStringLiteral("hint after a paste"), hint->text());
    texts.Asked(dialogs);

    // The windows of the buttons.
    QTest::mouseClick(Button("errorLogButton"), Qt::LeftButton);
    form->PredefinedPaths().show(); // its button runs it modal
    // Reads every visible top-level window other than the main one, the error log included.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && window != form.get())
            texts.Widget(window);
    }
    form->PredefinedPaths().hide();
    ExpectAllTranslated(texts);
}

TEST_F(PseudoTranslationTest, TheFindWindowAndItsKeyDialog)
{
    const PseudoLanguage pseudo;
    FakeA2sServers servers(std::vector<FakeServerSpec>{Answering("Honest", "de_dust2", 2, 20), Answering("Crowded", "de_dust2", 40, 32)});
    // Four entries: the two fake servers, a link-local address, and one that the blacklist written
    // below lists.
    const std::string answer = R"({"response":{"servers":[)" + Entry(servers.Address(0), "Honest") + "," + Entry(servers.Address(1), "Crowded") +
                               "," + Entry("169.254.1.2:27015", "relay") + "," + Entry("127.0.0.9:27015", "listed") + "]}}";
    FakeHttpServer api([&answer](const std::string&) { return FakeHttpServer::Reply(200, answer); });
    testing::WriteBytes(folder / "blacklist.txt", "127.0.0.9\n");
    find::MemoryKeyStore keys;
    // A key of 32 hexadecimal characters, so the search runs without asking for one.
    keys.Write("0123456789ABCDEF0123456789ABCDEF");
    ASSERT_TRUE(ShowWindow());
    QTest::keyClick(form.get(), Qt::Key_F, Qt::ControlModifier);
    auto* window = form->findChild<FindServersWindow*>(QStringLiteral("FindServersWindow"));
    ASSERT_NE(window, nullptr);
    window->UseKeyStore(keys);
    window->SetApiBase(api.Url());
    window->SetPlaces({(folder / "blacklist.txt").string(), (folder / "found.json").string()});
    status::QueryOptions options;
    // A short timeout and one try keep the queries of the listed addresses quick.
    options.timeoutMs = 300;
    options.tries = 1;
    window->SetQueryOptions(options);
    TextCollector texts;
    texts.Widget(window);

    QTest::mouseClick(testing::Child<QPushButton>(*window, "findButton"), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window->Running(); }, 10000));
    // Shows the suspect rows, so their texts are collected too.
    testing::Child<QCheckBox>(*window, "showSuspectCheck")->setChecked(true);
    texts.Widget(window);

    QTest::mouseClick(testing::Child<QPushButton>(*window, "changeKeyButton"), Qt::LeftButton);
    auto* keyDialog = window->findChild<KeyDialog*>(QStringLiteral("keyDialog"));
    ASSERT_NE(keyDialog, nullptr);
    texts.Widget(keyDialog);
    // Closes the dialog without a change before the next search.
    keyDialog->reject();

    // A failed search's message.
    window->SetApiBase("http://127.0.0.1:1");
    QTest::mouseClick(testing::Child<QPushButton>(*window, "findButton"), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window->Running(); }, 10000));
    texts.Add(QStringLiteral("message after a failed search"), testing::Child<QLabel>(*window, "messageLabel")->text());
    texts.Asked(dialogs);
    ExpectAllTranslated(texts);
}

// A message box of the system's dialogs: its buttons are Qt's own texts.
TEST_F(PseudoTranslationTest, AMessageBoxAndItsButtons)
{
    const PseudoLanguage pseudo;
    QtDialogs real;
    TextCollector texts;
    // ShowMessageBox blocks in the box's own event loop; a zero-delay timer runs inside that loop,
    // collects the box's texts and closes it so the call returns. The ASSERT leaves only this
    // lambda.
    QTimer::singleShot(0, [&texts] {
        QWidget* box = QApplication::activeModalWidget();
        ASSERT_NE(box, nullptr);
        texts.Widget(box);
        box->close();
    });
    // Translated through the window's context, so the box text arrives bracketed; "Quornel" is in
    // the kept list.
    real.ShowMessageBox(FromQt(QCoreApplication::translate("quornel::ui::MainWindow", "are you sure?")), "Quornel",
                        mb::YesNo | mb::IconQuestion);
    // Proves that the timer ran and found the box before anything is checked.
    ASSERT_FALSE(texts.seen.empty());
    ExpectAllTranslated(texts);
}

} // namespace
} // namespace quornel::ui
