#include "ui/find/FindServersWindow.h"

#include "common/Errors.h"
#include "favorites/FavoritesFileDialogs.h"
#include "find/Blacklist.h"
#include "find/FindCache.h"
#include "find/FindFilter.h"
#include "find/FoundToList.h"
#include "platform/AtomicFile.h"
#include "platform/WholeFile.h"
#include "ui/find/FindRunner.h"
#include "ui/find/FoundModel.h"
#include "ui/find/KeyDialog.h"
#include "ui/status/ServerDetailsPane.h"
#include "ui/qt/QtText.h"
#include "ui/status/ServerTextEncoding.h"
#include "ui/widgets/ScreenFit.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QEvent>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QFontMetrics>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QSplitter>
#include <QTreeView>
#include <QVBoxLayout>

#include <algorithm>
#include <cerrno>
#include <iterator>
#include <utility>

namespace quornel::ui {

namespace {

// Top of the per-IP spin box; its 0 shows as "no cap".
constexpr int kMostPerAddress = 1000;
// Top of the max ping spin box, in milliseconds; its 0 shows as "any".
constexpr int kMostPing = 5000;

// The masters' "HOST:PORT" texts as typed: blanks, commas or lines between them.
std::vector<std::string> MastersIn(const QString& text)
{
    std::vector<std::string> masters;
    // Semicolons split too, and runs of separators count as one: "a:1, b:2\nc:3" gives three
    // masters. An empty or all-blank text gives none, which Request refuses.
    for (const QString& part : text.split(QRegularExpression(QStringLiteral("[\\s,;]+")), Qt::SkipEmptyParts))
        masters.push_back(FromQt(part));
    return masters;
}

} // namespace

FindServersWindow::FindServersWindow(EditSession& session, Dialogs& dialogs, Clipboard& clipboard, Guard guard, QWidget* parent)
    : QWidget(parent, Qt::Window), session_(session), dialogs_(dialogs), clipboard_(clipboard), guard_(std::move(guard))
{
    setObjectName(QStringLiteral("FindServersWindow"));
    // The model holds the rows; the view sees them only through the filter proxy set on top of it.
    model_ = new FoundModel(this);
    filter_ = new FoundFilter(this);
    filter_->setSourceModel(model_);
    runner_ = new FindRunner(*http_, this);
    // The controls come after the model and the proxy, since the results view takes the proxy as
    // its model and sets the model's line height.
    CreateControls();

    connect(runner_, &FindRunner::sourceProgress, this, [this](qulonglong soFar) {
        // Once the servers are being asked, the asking counts them too.
        if (progress_->maximum() > 0)
            return;
        // From masters, soFar counts servers listed; from the Web API it counts bytes, shown as a
        // data size in the user's locale.
        progress_->setFormat(mastersRadio_->isChecked() ? tr("%1 servers listed").arg(soFar)
                                                        : tr("%1 received").arg(QLocale().formattedDataSize(static_cast<qint64>(soFar))));
    });
    // What the workers hand over is taken under the guard: nothing it raises
    // reaches the event loop.
    connect(runner_, &FindRunner::serversFound, this,
            [this](const std::vector<find::FoundServer>& batch) { guard_([&] { TakeServers(batch); }); });
    connect(runner_, &FindRunner::sourceFinished, this,
            [this](const find::FindResult& result) { guard_([&] { SourceFinished(result); }); });
    connect(runner_, &FindRunner::sourceFailed, this, [this](const QString& message) { guard_([&] { SourceFailed(message); }); });
    // Answers are matched to rows already held, and the counts are redone because suspect and
    // shown numbers can change with them.
    connect(runner_, &FindRunner::answers, this, [this](const std::vector<FoundModel::Answer>& batch) {
        guard_([&] {
            model_->TakeAnswers(batch);
            ShowCounts();
        });
    });
    connect(runner_, &FindRunner::queryProgress, this, [this](int finished, int total) {
        // Raising the maximum to at least 1 keeps the bar determinate, because a 0..0 range is
        // Qt's busy indicator, which Start uses for the source phase.
        progress_->setRange(0, std::max(total, 1));
        progress_->setValue(finished);
        progress_->setFormat(tr("asking the servers: %1 of %2").arg(finished).arg(total));
    });
    // QueryFinished throws when the query reports an error, so it runs under the guard like the
    // other handlers.
    connect(runner_, &FindRunner::queryFinished, this,
            [this](const QString& error, bool stopped) { guard_([&] { QueryFinished(error, stopped); }); });
    // Nothing is running yet, so find starts enabled and stop disabled.
    UpdateButtons();
}

FindServersWindow::~FindServersWindow()
{
    delete runner_; // its threads end before the fetcher and the model they feed go
    runner_ = nullptr;
    // A hidden window already saved its settings in hideEvent, so they are saved here only when it
    // is still shown.
    if (isVisible())
        SaveSettings();
}

void FindServersWindow::CreateControls()
{
    auto* layout = new QVBoxLayout(this);

    // The source.
    auto* sourceRow = new QHBoxLayout;
    webApiRadio_ = new QRadioButton(this);
    webApiRadio_->setObjectName(QStringLiteral("webApiRadio"));
    // The Web API is the source until SetSettings says otherwise.
    webApiRadio_->setChecked(true);
    mastersRadio_ = new QRadioButton(this);
    mastersRadio_->setObjectName(QStringLiteral("mastersRadio"));
    mastersEdit_ = new QLineEdit(this);
    mastersEdit_->setObjectName(QStringLiteral("mastersEdit"));
    changeKeyButton_ = new QPushButton(this);
    changeKeyButton_->setObjectName(QStringLiteral("changeKeyButton"));
    sourceRow->addWidget(webApiRadio_);
    sourceRow->addWidget(changeKeyButton_);
    sourceRow->addSpacing(12);
    sourceRow->addWidget(mastersRadio_);
    sourceRow->addWidget(mastersEdit_, 1);
    layout->addLayout(sourceRow);

    // The filter.
    auto* grid = new QGridLayout;
    // Each label keeps its untranslated, QT_TR_NOOP-marked text beside it, so that Retranslate can
    // translate it again after a language change.
    const auto label = [this](const char* text, QWidget* buddy) {
        auto* l = new QLabel(this);
        l->setBuddy(buddy);
        labels_.emplace_back(l, text);
        return l;
    };
    mapEdit_ = new QLineEdit(this);
    mapEdit_->setObjectName(QStringLiteral("mapEdit"));
    nameEdit_ = new QLineEdit(this);
    nameEdit_->setObjectName(QStringLiteral("nameEdit"));
    regionCombo_ = new QComboBox(this);
    regionCombo_->setObjectName(QStringLiteral("regionCombo"));
    // Each item's data is the region's name, which SetSettings and Request look up; the texts come
    // from Retranslate, whose list must keep this same order.
    for (const find::Region region : {find::Region::All, find::Region::UsEast, find::Region::UsWest, find::Region::SouthAmerica,
                                      find::Region::Europe, find::Region::Asia, find::Region::Australia,
                                      find::Region::MiddleEast, find::Region::Africa})
        regionCombo_->addItem(QString(), QString::fromLatin1(find::RegionName(region)));
    rawFilterEdit_ = new QLineEdit(this);
    rawFilterEdit_->setObjectName(QStringLiteral("rawFilterEdit"));
    notEmptyCheck_ = new QCheckBox(this);
    notEmptyCheck_->setObjectName(QStringLiteral("notEmptyCheck"));
    notFullCheck_ = new QCheckBox(this);
    notFullCheck_->setObjectName(QStringLiteral("notFullCheck"));
    noPasswordCheck_ = new QCheckBox(this);
    noPasswordCheck_->setObjectName(QStringLiteral("noPasswordCheck"));
    maxPingSpin_ = new QSpinBox(this);
    maxPingSpin_->setObjectName(QStringLiteral("maxPingSpin"));
    maxPingSpin_->setRange(0, kMostPing);
    maxPingSpin_->setSingleStep(10);
    maxPerIpSpin_ = new QSpinBox(this);
    maxPerIpSpin_->setObjectName(QStringLiteral("maxPerIpSpin"));
    maxPerIpSpin_->setRange(0, kMostPerAddress);
    // The per-IP cap starts at the settings' default, which SetSettings may then replace.
    maxPerIpSpin_->setValue(FindSettings::kDefaultMaxPerAddress);
    showSuspectCheck_ = new QCheckBox(this);
    showSuspectCheck_->setObjectName(QStringLiteral("showSuspectCheck"));

    grid->addWidget(label(QT_TR_NOOP("&map:"), mapEdit_), 0, 0);
    grid->addWidget(mapEdit_, 0, 1);
    grid->addWidget(label(QT_TR_NOOP("n&ame:"), nameEdit_), 0, 2);
    grid->addWidget(nameEdit_, 0, 3);
    grid->addWidget(label(QT_TR_NOOP("&region:"), regionCombo_), 0, 4);
    grid->addWidget(regionCombo_, 0, 5);
    auto* checks = new QHBoxLayout;
    checks->addWidget(notEmptyCheck_);
    checks->addWidget(notFullCheck_);
    checks->addWidget(noPasswordCheck_);
    checks->addStretch(1);
    // The three checks share row 1 over the four columns that the map and name fields use.
    grid->addLayout(checks, 1, 0, 1, 4);
    grid->addWidget(label(QT_TR_NOOP("max &ping:"), maxPingSpin_), 1, 4);
    grid->addWidget(maxPingSpin_, 1, 5);
    grid->addWidget(label(QT_TR_NOOP("ra&w filter:"), rawFilterEdit_), 2, 0);
    grid->addWidget(rawFilterEdit_, 2, 1, 1, 3);
    grid->addWidget(label(QT_TR_NOOP("per &IP at most:"), maxPerIpSpin_), 2, 4);
    grid->addWidget(maxPerIpSpin_, 2, 5);
    // Only the columns of the map and name fields take the extra width.
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    layout->addLayout(grid);

    // The commands.
    auto* buttons = new QHBoxLayout;
    findButton_ = new QPushButton(this);
    findButton_->setObjectName(QStringLiteral("findButton"));
    // As the default button, find runs when Return is pressed elsewhere in the window.
    findButton_->setDefault(true);
    stopButton_ = new QPushButton(this);
    stopButton_->setObjectName(QStringLiteral("stopButton"));
    addButton_ = new QPushButton(this);
    addButton_->setObjectName(QStringLiteral("addButton"));
    importBlacklistButton_ = new QPushButton(this);
    importBlacklistButton_->setObjectName(QStringLiteral("importBlacklistButton"));
    buttons->addWidget(findButton_);
    buttons->addWidget(stopButton_);
    buttons->addWidget(addButton_);
    buttons->addStretch(1);
    buttons->addWidget(showSuspectCheck_);
    buttons->addWidget(importBlacklistButton_);
    layout->addLayout(buttons);

    progress_ = new QProgressBar(this);
    progress_->setObjectName(QStringLiteral("findProgress"));
    progress_->setTextVisible(true);
    // The bar stays hidden until a find or a query starts.
    progress_->hide();
    layout->addWidget(progress_);

    auto* messageRow = new QHBoxLayout;
    messageLabel_ = new QLabel(this);
    messageLabel_->setObjectName(QStringLiteral("messageLabel"));
    messageLabel_->setWordWrap(true);
    // Messages carry server, file and error text, so they are shown as plain text, never as rich
    // text.
    messageLabel_->setTextFormat(Qt::PlainText);
    messageLabel_->hide();
    lastListButton_ = new QPushButton(this);
    lastListButton_->setObjectName(QStringLiteral("lastListButton"));
    // Shown only by OfferLastList, after the source fails or finds nothing.
    lastListButton_->hide();
    messageRow->addWidget(messageLabel_, 1);
    messageRow->addWidget(lastListButton_);
    layout->addLayout(messageRow);

    CreateResultsView();
    layout->addWidget(resultsSplitter_, 1);

    countsLabel_ = new QLabel(this);
    countsLabel_->setObjectName(QStringLiteral("countsLabel"));
    countsLabel_->setWordWrap(true);
    layout->addWidget(countsLabel_);

    connect(findButton_, &QPushButton::clicked, this, &FindServersWindow::Find);
    connect(stopButton_, &QPushButton::clicked, this, &FindServersWindow::Stop);
    connect(addButton_, &QPushButton::clicked, this, &FindServersWindow::AddSelectedToFavorites);
    connect(importBlacklistButton_, &QPushButton::clicked, this, &FindServersWindow::ImportBlacklist);
    // ChangeKey is called with no follow-up here; the follow-up form is used by Find.
    connect(changeKeyButton_, &QPushButton::clicked, this, [this] { ChangeKey(); });
    connect(lastListButton_, &QPushButton::clicked, this, &FindServersWindow::ShowLastList);
    // Both radios toggle together, so watching one is enough to switch between the masters field
    // and the key button.
    connect(mastersRadio_, &QRadioButton::toggled, this, &FindServersWindow::UpdateButtons);
    // Max ping and suspect changes act on the rows already held: the model takes the setting, the
    // proxy refilters and the counts are redone, with no new find.
    connect(maxPingSpin_, &QSpinBox::valueChanged, this, [this](int ms) {
        model_->SetMaxPing(ms);
        filter_->Refilter();
        ShowCounts();
    });
    connect(showSuspectCheck_, &QCheckBox::toggled, this, [this](bool shown) {
        model_->SetShowSuspect(shown);
        filter_->Refilter();
        ShowCounts();
    });
    // Retranslate fills every text before the window is sized from them.
    Retranslate();
    // Wide enough that every column shows beside a name of some length.
    const int columns = resultsView_->header()->length() - resultsView_->columnWidth(FoundModel::ColumnName);
    const int least = columns + 24 * resultsView_->fontMetrics().averageCharWidth() + 4 * layout->contentsMargins().left();
    resize(std::max(820, least), 560);
}

void FindServersWindow::CreateResultsView()
{
    resultsSplitter_ = new QSplitter(Qt::Vertical, this);
    resultsSplitter_->setObjectName(QStringLiteral("resultsSplitter"));
    // Neither the list nor the details pane can be dragged down to nothing.
    resultsSplitter_->setChildrenCollapsible(false);
    resultsView_ = new QTreeView(resultsSplitter_);
    resultsView_->setObjectName(QStringLiteral("resultsView"));
    resultsView_->setModel(filter_);
    resultsView_->setRootIsDecorated(false);
    resultsView_->setUniformRowHeights(true);
    resultsView_->setAllColumnsShowFocus(true);
    resultsView_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    resultsView_->setSortingEnabled(true);
    resultsView_->sortByColumn(-1, Qt::AscendingOrder); // the source's order until a header is clicked
    resultsView_->setContextMenuPolicy(Qt::CustomContextMenu);
    model_->SetLineHeight(resultsView_->fontMetrics().height());
    // Each column as wide as its header in the user's language and its
    // widest usual text in the user's font; the name takes the room left,
    // so that the last column shows at the window's first size.
    QHeaderView* head = resultsView_->header();
    // The name column stretches instead of the last one, so the columns after it keep their fitted
    // widths.
    head->setStretchLastSection(false);
    const QFontMetrics metrics = resultsView_->fontMetrics();
    const int margin = 2 * metrics.averageCharWidth();
    const int mark = metrics.height() + 4; // a padlock's or a suspect mark's room
    const auto fit = [&](int column, const QString& widest, int extra = 0) {
        // Each fitted column takes the larger of its header's hint and the sample text's width
        // plus a margin of two average characters.
        resultsView_->setColumnWidth(column, std::max(head->sectionSizeHint(column), metrics.horizontalAdvance(widest) + margin + extra));
    };
    fit(FoundModel::ColumnAddress, QStringLiteral("255.255.255.255:27015"));
    fit(FoundModel::ColumnMap, QStringLiteral("de_dust2_long"));
    fit(FoundModel::ColumnPlayers, QStringLiteral("32/32"), mark);
    fit(FoundModel::ColumnBots, QStringLiteral("32"));
    fit(FoundModel::ColumnPing, FoundModel::NoAnswerText());
    fit(FoundModel::ColumnSuspect, QString(12, QLatin1Char('x')), mark);
    // No column can be dragged narrower than that margin.
    head->setMinimumSectionSize(std::max(head->minimumSectionSize(), margin));
    head->setSectionResizeMode(FoundModel::ColumnName, QHeaderView::Stretch);
    resultsSplitter_->addWidget(resultsView_);
    details_ = new ServerDetailsPane(resultsSplitter_);
    details_->hide();
    resultsSplitter_->addWidget(details_);
    // Added height goes to the list, while the details pane keeps its size.
    resultsSplitter_->setStretchFactor(0, 1);

    resultsMenu_ = new QMenu(resultsView_);
    resultsMenu_->setObjectName(QStringLiteral("resultsMenu"));
    addAction_ = resultsMenu_->addAction(tr("add to favourites"));
    addAction_->setObjectName(QStringLiteral("addToFavoritesAction"));
    blacklistAction_ = resultsMenu_->addAction(tr("blacklist this server"));
    blacklistAction_->setObjectName(QStringLiteral("blacklistAction"));
    copyAction_ = resultsMenu_->addAction(tr("copy address"));
    copyAction_->setObjectName(QStringLiteral("copyAddressAction"));
    resultsMenu_->addSeparator();
    joinAction_ = resultsMenu_->addAction(tr("join game"));
    joinAction_->setObjectName(QStringLiteral("joinFoundAction"));
    joinAction_->setShortcuts({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
    // With a widget context, Return and Enter join only while the list has focus; adding the
    // action to the view makes the shortcut live outside the menu.
    joinAction_->setShortcutContext(Qt::WidgetShortcut);
    resultsView_->addAction(joinAction_);
    detailsAction_ = resultsMenu_->addAction(tr("server details"));
    detailsAction_->setObjectName(QStringLiteral("foundDetailsAction"));
    detailsAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_I));
    detailsAction_->setCheckable(true);
    addAction(detailsAction_);
    resultsMenu_->addSeparator();
    importItem_ = resultsMenu_->addAction(tr("import blacklist..."));
    QAction* importItem = importItem_;

    connect(resultsView_, &QWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
        // Add, blacklist and copy need a selection; join and details act on the current row, so
        // they stay enabled.
        const bool any = !SelectedRows().empty();
        for (QAction* item : {addAction_, blacklistAction_, copyAction_})
            item->setEnabled(any);
        resultsMenu_->popup(resultsView_->viewport()->mapToGlobal(pos));
    });
    connect(addAction_, &QAction::triggered, this, &FindServersWindow::AddSelectedToFavorites);
    connect(blacklistAction_, &QAction::triggered, this, &FindServersWindow::BlacklistSelected);
    connect(copyAction_, &QAction::triggered, this, &FindServersWindow::CopySelectedAddresses);
    connect(importItem, &QAction::triggered, this, &FindServersWindow::ImportBlacklist);
    connect(joinAction_, &QAction::triggered, this, &FindServersWindow::JoinCurrent);
    connect(resultsView_, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& index) {
        if (index.isValid())
            JoinCurrent();
    });
    connect(detailsAction_, &QAction::toggled, this, &FindServersWindow::ShowDetails);
    // Closing the pane unchecks the action, whose toggled signal then reaches ShowDetails(false)
    // to hide it.
    connect(details_, &ServerDetailsPane::closeRequested, detailsAction_, [this] { detailsAction_->setChecked(false); });
    connect(resultsView_->selectionModel(), &QItemSelectionModel::selectionChanged, this, &FindServersWindow::UpdateButtons);
    // The pane follows the current row only while it is shown.
    connect(resultsView_->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] {
        if (details_->isVisible())
            ShowDetailsOfCurrent();
    });
}

int FindServersWindow::CurrentRow() const
{
    // Model methods take model rows, so the view's index goes through the proxy; -1 means there is
    // no current row.
    const QModelIndex current = resultsView_->currentIndex();
    return current.isValid() ? filter_->mapToSource(current).row() : -1;
}

void FindServersWindow::JoinCurrent()
{
    const int row = CurrentRow();
    // Without a join callback, or without a current row, nothing happens.
    if (row < 0 || !join_)
        return;
    const status::ServerStatus* status = model_->Status(row);
    // The status goes along only when the model has one for the row; otherwise the callback gets
    // nullopt.
    join_(model_->Address(row), status ? std::optional<status::ServerStatus>(*status) : std::nullopt);
}

void FindServersWindow::ShowDetails(bool shown)
{
    // The pane is filled before it is shown, so it never appears with an old server.
    if (shown)
        ShowDetailsOfCurrent();
    details_->setVisible(shown);
    // When called from the action's toggled signal the two already agree; when called directly,
    // setting the action calls back here once, and this check ends that loop.
    if (detailsAction_->isChecked() != shown)
        detailsAction_->setChecked(shown);
}

void FindServersWindow::ShowDetailsOfCurrent()
{
    const int row = CurrentRow();
    // With no current row the pane gets an empty address.
    details_->ShowServer(row >= 0 ? model_->Address(row) : std::string());
}

void FindServersWindow::Retranslate()
{
    setWindowTitle(tr("find servers"));
    webApiRadio_->setText(tr("Steam Web API"));
    mastersRadio_->setText(tr("master servers:"));
    mastersEdit_->setPlaceholderText(tr("HOST:PORT, HOST:PORT ..."));
    changeKeyButton_->setText(tr("change key..."));
    nameEdit_->setPlaceholderText(tr("* matches anything"));
    const QString regions[] = {tr("all"),    tr("US east"), tr("US west"),     tr("South America"), tr("Europe"),
                               tr("Asia"),   tr("Australia"), tr("Middle East"), tr("Africa")};
    // Bounded by both counts, so a combo and a list of different lengths cannot overrun either.
    for (int i = 0; i < regionCombo_->count() && i < static_cast<int>(std::size(regions)); ++i)
        regionCombo_->setItemText(i, regions[i]);
    rawFilterEdit_->setPlaceholderText(tr("Valve's syntax, such as \\nor\\1\\map\\de_aztec"));
    notEmptyCheck_->setText(tr("not empty"));
    notFullCheck_->setText(tr("not full"));
    noPasswordCheck_->setText(tr("no password"));
    maxPingSpin_->setSpecialValueText(tr("any"));
    maxPingSpin_->setSuffix(tr(" ms"));
    maxPerIpSpin_->setSpecialValueText(tr("no cap"));
    showSuspectCheck_->setText(tr("show suspect servers"));
    for (const auto& [label, text] : labels_)
        label->setText(tr(text));
    findButton_->setText(tr("&find"));
    stopButton_->setText(tr("&stop"));
    addButton_->setText(tr("a&dd to favourites"));
    importBlacklistButton_->setText(tr("import &blacklist..."));
    addAction_->setText(tr("add to favourites"));
    blacklistAction_->setText(tr("blacklist this server"));
    copyAction_->setText(tr("copy address"));
    importItem_->setText(tr("import blacklist..."));
    joinAction_->setText(tr("join game"));
    detailsAction_->setText(tr("server details"));
    // The header's texts come from the model, so the view is told that every column's header
    // changed.
    emit model_->headerDataChanged(Qt::Horizontal, 0, model_->columnCount() - 1);
    // Before anything has been counted the label stays empty.
    if (!countsLabel_->text().isEmpty())
        ShowCounts();
}

void FindServersWindow::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // countsLabel_ is made late in CreateControls, so its presence shows the controls Retranslate
    // touches exist.
    if (event->type() == QEvent::LanguageChange && countsLabel_)
        Retranslate();
}

void FindServersWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // At its first show the window lies within the screen's free area; the
    // results give up the height it lacks.
    if (!std::exchange(placed_, true))
        FitOnScreen(*this);
}

// The raw filter is neither set here nor saved by CurrentSettings.
void FindServersWindow::SetSettings(const FindSettings& settings, std::function<void(const FindSettings&)> save)
{
    (settings.useMasters ? mastersRadio_ : webApiRadio_)->setChecked(true);
    mastersEdit_->setText(ToQt(settings.masters));
    maxPerIpSpin_->setValue(settings.maxPerAddress);
    mapEdit_->setText(ToQt(settings.map));
    nameEdit_->setText(ToQt(settings.name));
    notEmptyCheck_->setChecked(settings.notEmpty);
    notFullCheck_->setChecked(settings.notFull);
    noPasswordCheck_->setChecked(settings.noPassword);
    const int region = regionCombo_->findData(QString::fromStdString(settings.region));
    // A region name that the combo doesn't know gives -1, which falls back to the first item,
    // "all".
    regionCombo_->setCurrentIndex(std::max(region, 0));
    maxPingSpin_->setValue(settings.maxPing);
    saveSettings_ = std::move(save);
}

FindSettings FindServersWindow::CurrentSettings() const
{
    FindSettings settings;
    settings.useMasters = mastersRadio_->isChecked();
    // Text fields are kept trimmed, as CurrentFilter reads them.
    settings.masters = FromQt(mastersEdit_->text().trimmed());
    settings.maxPerAddress = maxPerIpSpin_->value();
    settings.map = FromQt(mapEdit_->text().trimmed());
    settings.name = FromQt(nameEdit_->text().trimmed());
    settings.notEmpty = notEmptyCheck_->isChecked();
    settings.notFull = notFullCheck_->isChecked();
    settings.noPassword = noPasswordCheck_->isChecked();
    settings.region = regionCombo_->currentData().toString().toStdString();
    settings.maxPing = maxPingSpin_->value();
    return settings;
}

void FindServersWindow::SaveSettings()
{
    // Until SetSettings gives a save callback, nothing is saved.
    if (saveSettings_)
        saveSettings_(CurrentSettings());
}

void FindServersWindow::hideEvent(QHideEvent* event)
{
    // The filters as left, for the next run, though no find ran with them.
    SaveSettings();
    QWidget::hideEvent(event);
}

bool FindServersWindow::Running() const
{
    // The destructor clears runner_, and after that nothing counts as running.
    return runner_ && runner_->Running();
}

void FindServersWindow::UpdateButtons()
{
    const bool running = Running();
    findButton_->setEnabled(!running);
    stopButton_->setEnabled(running);
    // Add needs a selection; the masters field and the key button follow the chosen source.
    addButton_->setEnabled(!SelectedRows().empty());
    mastersEdit_->setEnabled(mastersRadio_->isChecked());
    changeKeyButton_->setEnabled(!mastersRadio_->isChecked());
}

find::FindRequest FindServersWindow::Request()
{
    find::FindRequest request;
    if (mastersRadio_->isChecked()) {
        // Choosing masters but typing none is refused here, so an empty masters list further on
        // always means the Web API.
        request.masters = MastersIn(mastersEdit_->text());
        if (request.masters.empty())
            throw QuornelError(FromQt(tr("Give the master servers to ask as HOST:PORT")));
    }
    request.apiBase = apiBase_;
    request.filter = CurrentFilter();
    find::FilterText(request.filter); // refuses what the sources would misread, before anything is asked
    // A region name that is not known becomes All.
    request.region = find::RegionNamed(FromQt(regionCombo_->currentData().toString())).value_or(find::Region::All);
    request.maxPerAddress = static_cast<size_t>(maxPerIpSpin_->value());
    request.cacheFile = places_.cacheFile;
    // Reading the blacklist also refills blacklistNotes_, which Start then shows.
    request.blacklist = CurrentBlacklist();
    return request;
}

find::FindFilter FindServersWindow::CurrentFilter() const
{
    find::FindFilter filter;
    filter.map = FromQt(mapEdit_->text().trimmed());
    filter.nameMatch = FromQt(nameEdit_->text().trimmed());
    filter.notEmpty = notEmptyCheck_->isChecked();
    filter.notFull = notFullCheck_->isChecked();
    filter.noPassword = noPasswordCheck_->isChecked();
    filter.raw = FromQt(rawFilterEdit_->text().trimmed());
    return filter;
}

find::Blacklist FindServersWindow::CurrentBlacklist()
{
    // The notes are cleared first so that they describe only this read; with no blacklist file the
    // blacklist is empty and there are no notes.
    blacklistNotes_.clear();
    if (places_.blacklistFile.empty())
        return {};
    std::vector<find::BlacklistProblem> problems;
    find::Blacklist blacklist = find::ReadBlacklistFile(places_.blacklistFile, problems);
    // A line that is no entry is left out, and said.
    for (const find::BlacklistProblem& problem : problems)
        blacklistNotes_ << tr("The blacklist %1 (left out)").arg(QString::fromStdString(find::BlacklistProblemText(places_.blacklistFile, problem)));
    return blacklist;
}

std::optional<std::string> FindServersWindow::StoredKey()
{
    // A key given in this run comes before the stored one.
    if (sessionKey_)
        return sessionKey_;
    // The system key store is made once, on first need, and kept in systemKeys_.
    if (!keys_) {
        systemKeys_ = find::SystemKeyStore();
        keys_ = systemKeys_.get();
    }
    try {
        std::optional<std::string> key = keys_->Read();
        // An empty stored key counts as no key.
        if (key && !key->empty())
            return key;
    } catch (const find::KeyringUnavailable& e) {
        // The dialog asks, says so, and the key is then kept for this run.
        keyringProblem_ = QString::fromStdString(e.what());
    }
    // Errors other than KeyringUnavailable pass to the caller's guard.
    return std::nullopt;
}

void FindServersWindow::ChangeKey(std::function<void()> then)
{
    // Only one key dialog at a time: an open one is raised instead of making another.
    if (auto* open = findChild<KeyDialog*>(QStringLiteral("keyDialog")); open && open->isVisible()) {
        open->raise();
        open->activateWindow();
        return;
    }
    auto* dialog = new KeyDialog(this);
    // The dialog deletes itself when closed, so no pointer to it is kept.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    if (!sessionKey_ && keyringProblem_.isEmpty())
        StoredKey(); // tells whether a keyring answers
    if (!keyringProblem_.isEmpty())
        dialog->SetNoKeyring(keyringProblem_);
    connect(dialog, &QDialog::accepted, this, [this, dialog, then = std::move(then)] {
        const std::string key = FromQt(dialog->Key());
        guard_([&] {
            if (!keys_) {
                systemKeys_ = find::SystemKeyStore();
                keys_ = systemKeys_.get();
            }
            // The key is taken for the session before writing, so it is used even when no keyring
            // keeps it.
            sessionKey_ = key;
            try {
                keys_->Write(key);
                keyNote_.clear();
                keyringProblem_.clear();
            } catch (const find::KeyringUnavailable& e) {
                keyringProblem_ = QString::fromStdString(e.what());
                keyNote_ = tr("No keyring answered (%1): the key is kept for this run only.").arg(keyringProblem_);
            }
            // An empty note hides the message line.
            ShowMessage(keyNote_);
            if (then)
                then();
        });
    });
    dialog->open();
}

void FindServersWindow::Find()
{
    // The whole body runs under the guard, so refusals thrown by Request become messages instead
    // of escaping.
    guard_([this] {
        if (Running())
            return;
        find::FindRequest request = Request();
        // Settings are saved only after Request accepted the controls.
        SaveSettings();
        if (request.masters.empty()) {
            const std::optional<std::string> key = StoredKey();
            if (!key) {
                // With no key the dialog opens and the find waits for it; cancelling leaves
                // nothing running.
                ChangeKey([this] { Find(); });
                return;
            }
            request.key = *key;
        }
        Start(std::move(request));
    });
}

void FindServersWindow::Start(find::FindRequest request)
{
    // A new find starts from an empty list; leftOut_ and haveCounts_ are reset so the counts show
    // no left-out part until SourceFinished.
    model_->Clear();
    leftOut_ = {};
    haveCounts_ = false;
    QStringList notes = blacklistNotes_;
    // The key note goes first, and only when the Web API is the source.
    if (request.masters.empty() && !keyNote_.isEmpty())
        notes.prepend(keyNote_);
    ShowMessage(notes.join(QLatin1Char('\n')));
    lastListButton_->hide();
    countsLabel_->clear();
    // A 0..0 range shows Qt's busy indicator until the source reports.
    progress_->setRange(0, 0);
    progress_->setFormat(tr("asking the source"));
    progress_->show();
    // The code page is read now, so a find uses the one set when it started.
    request.codePage = ServerTextCodePage();
    runner_->Find(std::move(request), FoundQueryOptions());
    UpdateButtons();
}

void FindServersWindow::Stop()
{
    // The runner reports the stop later: SourceFailed shows an empty message as "Stopped.", and so
    // does QueryFinished when stopped is set.
    runner_->Stop();
}

void FindServersWindow::TakeServers(const std::vector<find::FoundServer>& batch)
{
    model_->Append(batch);
    ShowCounts();
}

// The notes run as the key note, the blacklist notes, the source's errors, its notes, then a cache
// failure.
void FindServersWindow::SourceFinished(const find::FindResult& result)
{
    leftOut_ = result.leftOut;
    haveCounts_ = true;
    QStringList notes = blacklistNotes_;
    for (const std::string& error : result.errors)
        notes << QString::fromStdString(error);
    for (const std::string& note : result.notes)
        notes << QString::fromStdString(note);
    if (!result.cacheError.empty())
        notes << tr("The list found is not kept for later: %1").arg(QString::fromStdString(result.cacheError));
    if (!keyNote_.isEmpty() && !mastersRadio_->isChecked())
        notes.prepend(keyNote_);
    ShowMessage(notes.join(QLatin1Char('\n')));
    // The last list is offered only when the source had errors and found nothing at all.
    if (!result.errors.empty() && model_->size() == 0)
        OfferLastList();
    ShowCounts();
    // The servers have been asked as they came; the query ends after them.
    if (!Running())
        progress_->hide();
    UpdateButtons();
}

status::QueryOptions FindServersWindow::FoundQueryOptions() const
{
    // A copy of queryOptions_, with the player list forced on and the code page as set now.
    status::QueryOptions options = queryOptions_;
    options.players = true; // a player list tells fakes apart
    options.codePage = ServerTextCodePage();
    return options;
}

// Asks every row the model holds, in model order; ShowLastList uses it after refilling the list.
void FindServersWindow::QueryFound()
{
    std::vector<std::string> addresses;
    addresses.reserve(model_->size());
    for (int row = 0; row < static_cast<int>(model_->size()); ++row)
        addresses.push_back(model_->Address(row));
    // With no rows there is nothing to ask, so only the bar and the buttons are brought back.
    if (addresses.empty()) {
        progress_->hide();
        UpdateButtons();
        return;
    }
    progress_->setRange(0, static_cast<int>(addresses.size()));
    progress_->setValue(0);
    progress_->setFormat(tr("asking the servers: 0 of %1").arg(addresses.size()));
    progress_->show();
    runner_->Query(addresses, FoundQueryOptions());
    UpdateButtons();
}

void FindServersWindow::SourceFailed(const QString& message)
{
    if (!Running())
        progress_->hide();
    UpdateButtons();
    // An empty message stands for a stop, not a failure.
    if (message.isEmpty()) {
        ShowMessage(tr("Stopped."));
        return;
    }
    QString text = tr("The source failed: %1").arg(message);
    // A 403 from the Web API points the user to the key.
    if (message.contains(QStringLiteral("HTTP 403")))
        text += tr(" (check the key: \"change key...\")");
    // The blacklist notes come first and the failure last.
    ShowMessage(QStringList(blacklistNotes_ << text).join(QLatin1Char('\n')));
    OfferLastList();
}

void FindServersWindow::OfferLastList()
{
    // Needs a cache file and a last list that can still be read; otherwise no button is shown.
    if (places_.cacheFile.empty())
        return;
    const std::optional<find::LastFound> last = find::ReadLastFound(places_.cacheFile);
    if (!last)
        return;
    // The time stored with the list is used when it is positive; when it is 0, the cache file's
    // modification time is used instead.
    const QDateTime when = last->where.time > 0 ? QDateTime::fromSecsSinceEpoch(last->where.time)
                                                : QFileInfo(QString::fromStdString(places_.cacheFile)).lastModified();
    lastListButton_->setText(tr("show the last list found (%1, %2)")
                                 .arg(QString::fromStdString(find::WhereText(last->where)), QLocale().toString(when, QLocale::ShortFormat)));
    lastListButton_->show();
}

void FindServersWindow::ShowLastList()
{
    guard_([this] {
        if (Running())
            return;
        // The cache is read again, since it may have changed or vanished since the button was
        // shown.
        std::optional<find::LastFound> last = find::ReadLastFound(places_.cacheFile);
        if (!last)
            throw QuornelError(FromQt(tr("The last list found can no longer be read")));
        // Today's blacklist, cap and filter, not those of the day it was found.
        std::vector<find::FoundServer>& servers = last->servers;
        const find::FindFilter filter = CurrentFilter();
        // LeaveOutFakes prunes the servers in place and returns what it left out, which ShowCounts
        // then reports.
        leftOut_ = find::LeaveOutFakes(servers, CurrentBlacklist(), static_cast<size_t>(maxPerIpSpin_->value()), &filter);
        model_->Clear();
        haveCounts_ = true;
        lastListButton_->hide();
        QStringList notes = blacklistNotes_;
        notes << tr("The last list found: %1").arg(QString::fromStdString(find::WhereText(last->where)));
        ShowMessage(notes.join(QLatin1Char('\n')));
        // The servers go in slices of the runner's batch size, as a live find delivers them; a
        // list of two and a half batches makes three appends, the last one partial.
        for (size_t begin = 0; begin < servers.size(); begin += FindRunner::kBatch) {
            const size_t end = std::min(begin + FindRunner::kBatch, servers.size());
            model_->Append(std::span<const find::FoundServer>(servers.data() + begin, end - begin));
        }
        ShowCounts();
        // The servers are then asked afresh, so the answers are today's.
        QueryFound();
    });
}

void FindServersWindow::QueryFinished(const QString& error, bool stopped)
{
    // The window is brought up to date before an error is thrown, so the guard reports it with the
    // bar already hidden.
    progress_->hide();
    UpdateButtons();
    ShowCounts();
    if (stopped)
        ShowMessage(tr("Stopped."));
    if (!error.isEmpty())
        throw QuornelError(FromQt(error));
}

void FindServersWindow::ShowCounts()
{
    // For example: "120 servers found, 95 shown; left out: 0 link-local, 3 blacklisted, 7 past 5
    // per IP address; 4 suspect (hidden)".
    QString text = tr("%Ln servers found", nullptr, static_cast<int>(model_->size()));
    text += tr(", %Ln shown", nullptr, filter_->rowCount());
    // The left-out part needs a source's or last list's counts, which Start clears.
    if (haveCounts_) {
        text += tr("; left out: %1 link-local, %2 blacklisted, %3 past %4 per IP address")
                    .arg(leftOut_.linkLocal)
                    .arg(leftOut_.blacklisted)
                    .arg(leftOut_.overCap)
                    .arg(maxPerIpSpin_->value());
        // The filter's count appears only when it left something out.
        if (leftOut_.byFilter > 0)
            text += tr(", %Ln by the filter", nullptr, static_cast<int>(leftOut_.byFilter));
    }
    text += showSuspectCheck_->isChecked() ? tr("; %Ln suspect", nullptr, static_cast<int>(model_->SuspectCount()))
                                           : tr("; %Ln suspect (hidden)", nullptr, static_cast<int>(model_->SuspectCount()));
    countsLabel_->setText(text);
}

void FindServersWindow::ShowMessage(const QString& text)
{
    messageLabel_->setText(text);
    // An empty text hides the line instead of leaving a blank row.
    messageLabel_->setVisible(!text.isEmpty());
}

std::vector<int> FindServersWindow::SelectedRows() const
{
    std::vector<int> rows;
    for (const QModelIndex& index : resultsView_->selectionModel()->selectedRows())
        rows.push_back(filter_->mapToSource(index).row());
    // Descending model rows, so removing one row doesn't shift the rows still to remove: rows 3
    // and 7 are removed as 7, then 3.
    std::sort(rows.begin(), rows.end(), std::greater<>());
    return rows;
}

void FindServersWindow::AddSelectedToFavorites()
{
    guard_([this] {
        std::vector<int> rows = SelectedRows();
        if (rows.empty())
            return;
        // Ascending rows follow the model's order, not the order the view is sorted in.
        std::reverse(rows.begin(), rows.end()); // the order of the results
        std::vector<find::FoundServer> servers;
        servers.reserve(rows.size());
        std::vector<std::pair<std::string, std::vector<std::string>>> suspects;
        for (int row : rows) {
            servers.push_back(model_->Server(row));
            if (model_->Suspect(row))
                suspects.emplace_back(servers.back().Address(), model_->SuspectReasons(row));
        }
        // AddFoundServers returns how many were new; the rest count as already there.
        const size_t added = find::AddFoundServers(session_, servers);
        // The list's rows keep the find's verdict, added now or there before.
        if (!suspects.empty())
            emit suspectsAdded(suspects);
        emit listChanged(tr("found servers: %1 added to the list, %2 already there").arg(added).arg(servers.size() - added));
    });
}

void FindServersWindow::BlacklistSelected()
{
    guard_([this] {
        if (places_.blacklistFile.empty())
            throw QuornelError(FromQt(tr("There is no blacklist file beside the settings")));
        // Each address is written to the file before its row goes; if a write throws, the rows
        // handled before it stay written and removed.
        for (int row : SelectedRows()) {
            find::AddToBlacklistFile(places_.blacklistFile, model_->Address(row));
            model_->RemoveRow(row);
        }
        ShowCounts();
    });
}

void FindServersWindow::CopySelectedAddresses()
{
    guard_([this] {
        std::vector<int> rows = SelectedRows();
        // Model order, one address per line, with no trailing newline; nothing is copied when
        // nothing is selected.
        std::reverse(rows.begin(), rows.end());
        std::string text;
        for (int row : rows)
            text += (text.empty() ? "" : "\n") + model_->Address(row);
        if (!text.empty())
            clipboard_.SetText(text);
    });
}

void FindServersWindow::ImportBlacklist()
{
    guard_([this] {
        if (places_.blacklistFile.empty())
            throw QuornelError(FromQt(tr("There is no blacklist file beside the settings")));
        FileDialogRequest request;
        request.title = FromQt(tr("import blacklist"));
        request.filterIndex = AllFilesFilter;
        const std::optional<std::string> file = dialogs_.OpenFileName(request);
        if (!file)
            return;
        std::string text;
        // The read error is a system error number, turned into its text.
        if (const int error = ReadWholeFile(*file, text); error != 0)
            throw QuornelError("Can't read " + *file + ": " + SystemErrorText(error));
        // The good lines go in; the bad ones are named, by number.
        const std::vector<find::BlacklistProblem> problems = find::ImportIntoBlacklistFile(places_.blacklistFile, text);
        QStringList lines;
        lines << tr("The servers in %1 have been added to the blacklist.").arg(QString::fromStdString(*file));
        if (!problems.empty())
            lines << tr("These lines were left out:");
        for (const find::BlacklistProblem& problem : problems)
            lines << QString::fromStdString(find::BlacklistProblemText(*file, problem));
        ShowMessage(lines.join(QLatin1Char('\n')));
    });
}

} // namespace quornel::ui
