/*
 * Builds the program's main window: the address entry, the tool buttons, the server list with its
 * context menu, and a status bar with the row count and a one-line hint panel. The window works on
 * session_ and wires its controllers to it: files, clipboard, status queries, watches, the last
 * list, find, window commands and settings. Each controller gets OperationGuard, so every user
 * operation runs through RunGuarded, inside an EditSession::Edit, with errors shown in a box and
 * the undo items refreshed afterwards. The session's busy state drives ShowListState and the wait
 * cursor. The constructor's order of steps follows what each step needs from the ones before it.
 */
#include "ui/MainWindow.h"

#include "address/AddressLine.h"
#include "clipboard/ClipboardLines.h"
#include "clipboard/CopyText.h"
#include "common/Errors.h"
#include "find/Blacklist.h"
#include "find/FindCache.h"
#include "platform/Paths.h"
#include "ui/clipboard/ClipboardCommands.h"
#include "ui/files/DirectoryMenuController.h"
#include "favorites/SteamFiles.h"
#include "ui/files/FileCommands.h"
#include "ui/files/RecentlyPlayedWindow.h"
#include "ui/files/LastListController.h"
#include "ui/find/FindServersWindow.h"
#include "ui/Language.h"
#include "ui/list/ServerListModel.h"
#include "ui/list/ServerListView.h"
#include "ui/qt/DesktopServices.h"
#include "ui/qt/QtText.h"
#include "ui/status/ServerDetailsPane.h"
#include "ui/status/ServerTextEncoding.h"
#include "ui/status/StatusController.h"
#include "ui/status/WatchController.h"
#include "ui/widgets/Bevel.h"
#include "ui/widgets/CompactSize.h"
#include "ui/widgets/HintStyle.h"
#include "ui/widgets/Pictures.h"
#include "ui/widgets/ScreenFit.h"
#include "ui/widgets/SpeedButton.h"
#include "ui/WindowCommands.h"
#include "ui/WindowSettings.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMetaObject>
#include <QScreen>
#include <QSplitter>
#include <QStatusTipEvent>
#include <QStatusBar>
#include <QVBoxLayout>

#include <algorithm>
#include <climits>
#include <exception>
#include <initializer_list>
#include <optional>
#include <utility>

namespace quornel::ui {

namespace {

// The side of each tool button in pixels; it is also the entry box's target height and the
// separators' minimum height.
constexpr int kButtonSize = 21;
// The status bar is never lower than this, even when its font needs less.
constexpr int kStatusBarHeight = 19;
// QStatusBar leaves 3 pixels above its widgets and 2 below.
constexpr int kStatusBarPadding = 5;
// The status bar covers the list's lowest pixels, as designed.
constexpr int kStatusBarOverlap = 2;
// The count panel keeps at least this width, so it does not jump as the count grows.
constexpr int kCountPanelWidth = 80;

// A tooltip stays up this long, however long its text.
constexpr int kHintHidePause = 10000;

// Translated where shown, in the window's context.
const char* const kEntryHint = QT_TRANSLATE_NOOP("quornel::ui::MainWindow",
    "you can enter server address with port and server name. if you do so,\r\n"
    "use (:) after address and (,) or (;) as delimiter for server name (spaces ignored)\r\n"
    "exp: 192.168.0.1:27017 ; ][Moltrix][ CS Server");
const char* const kCopyTip = QT_TRANSLATE_NOOP("quornel::ui::MainWindow",
    "copy addresses to clipboard (only selected lines will be coppied)\r\n"
    "to multi-select, click lines while pressing Ctrl or Shift\r\n"
    "press Ctrl+A to select all lines");
// The status line holds only the tooltip's first line, because the status bar has room for one.
const char* const kCopyStatus =
    QT_TRANSLATE_NOOP("quornel::ui::MainWindow", "copy addresses to clipboard (only selected lines will be coppied)");
const char* const kPasteTip = QT_TRANSLATE_NOOP("quornel::ui::MainWindow",
    "paste addresses from clipboard\r\n"
    "format can be (but not necessary) \"ipaddress:port ; server name\"");
const char* const kPasteStatus = QT_TRANSLATE_NOOP("quornel::ui::MainWindow", "paste addresses from clipboard");

// Uses the same context as the QT_TRANSLATE_NOOP texts above and as this class's tr, so all of
// them come from one set of translations.
QString Translated(const char* text)
{
    return QCoreApplication::translate("quornel::ui::MainWindow", text);
}

// The texts keep the design's CR LF line breaks: the tooltip breaks its
// lines there, and the status bar's one line has spaces in their place. A
// translation may break its lines with a bare LF.
QString ToolTipText(const char* text)
{
    return Translated(text).replace(QLatin1String("\r\n"), QLatin1String("\n"));
}

QString StatusTipText(const QString& text)
{
    // CR LF is replaced first, so it becomes one space rather than two. For example, "a\r\nb\nc"
    // becomes "a b c".
    return QString(text).replace(QLatin1String("\r\n"), QLatin1String(" ")).replace(QLatin1Char('\n'), QLatin1Char(' '));
}

// The tooltip (none when tip is null) and the status bar's text while the pointer is over the widget.
void GiveHints(QWidget* widget, const char* tip, const char* status)
{
    // A null tip leaves the widget's tooltip as it was; the status text is always set.
    if (tip) {
        widget->setToolTip(ToolTipText(tip));
        // Each widget keeps its own tooltip time, so a long tooltip is not taken down early.
        widget->setToolTipDuration(kHintHidePause);
    }
    widget->setStatusTip(StatusTipText(Translated(status)));
}

} // namespace

MainWindow::MainWindow(Dialogs& dialogs, HostLookup& lookup, Clipboard& clipboard, const SettingsLocation& settings,
                       QWidget* parent)
    : QWidget(parent), dialogs_(dialogs), lookup_(lookup), clipboard_(clipboard)
{
    // The hint timing comes first.
    HintStyle::Install();

    setObjectName(QStringLiteral("MainWindow"));
    setWindowTitle(QString::fromLatin1(kProgramTitle) + QStringLiteral(" - coded by  ][ Moltrix ]["));
    // The design's client size; FitToFont later keeps it as the smallest size the window may take.
    resize(kClientWidth, kClientHeight);

    // The controls come before the menus: the list menu is a child of the list view, and the file
    // commands attach to the load, export, backup and restore buttons. The status commands then
    // need the model, the view and the list menu.
    CreateControls();
    CreateMenus();
    CreateStatusCommands();
    LayOutControls();

    // The settings need directories_, which CreateMenus made; the button is connected only once
    // settings_ exists.
    settings_ = new WindowSettings(*this, *directories_, dialogs_, OperationGuard(), settings);
    connect(installDirsButton_, &QToolButton::clicked, settings_, &WindowSettings::ShowPredefinedPaths);
    windowCommands_->AttachToSystemMenu();
    // The encoding choice reads settings_ and joins the language menu of windowCommands_, so it
    // comes after both exist.
    CreateServerTextEncodingChoice();
    // The watches use status_ and the stored watches in settings_.
    CreateWatchCommands();

    // Start-up order: the main window, then the error log window; the
    // predefined paths window waits for its first use.
    CreateClipboardCommands();
    // The last list puts its action in front of copyWholeAction_, which CreateMenus made.
    CreateLastList(settings.lastListFile);
    CreateFindCommand(settings.lastListFile);
    // Last in the list's menu, as in the system menu.
    listMenu_->addSeparator();
    windowCommands_->AddLanguageMenu(listMenu_, QStringLiteral("List"));
    windowCommands_->ShowLanguageChoice(settings_->Language());
    connect(windowCommands_, &WindowCommands::languageChosen, this, &MainWindow::ChooseLanguage);
    // Retranslate comes last, once every control and controller it touches exists; changeEvent
    // runs it again on each LanguageChange.
    Retranslate();
}

void MainWindow::Retranslate()
{
    // The entry box shows one text both as its tooltip and, on one line, in the status bar.
    GiveHints(addressEdit_, kEntryHint, kEntryHint);
    struct ButtonHints {
        SpeedButton* button;
        const char* tip;
        const char* status; // the tip's text where null
    };
    const ButtonHints buttons[] = {
        {addButton_, QT_TR_NOOP("add server address"), nullptr},
        //: The remove button's hint: removes the selected rows.
        {removeButton_, QT_TR_NOOP("sub server address"), nullptr},
        {clearButton_, QT_TR_NOOP("clear server address list"), nullptr},
        {copyButton_, kCopyTip, kCopyStatus},
        {pasteButton_, kPasteTip, kPasteStatus},
        {loadButton_, QT_TR_NOOP("load server addresses from \"ServerBrowser.vdf\" file"), nullptr},
        {exportButton_, QT_TR_NOOP("export server addresses as \"ServerBrowser.vdf\" file"), nullptr},
        {backupButton_, QT_TR_NOOP("backup \"ServerBrowser.vdf\" file (zip)"), nullptr},
        {restoreButton_, QT_TR_NOOP("restore \"ServerBrowser.vdf\" (unzip)"), nullptr},
        {errorLogButton_, QT_TR_NOOP("show pasting error log"), nullptr},
        {installDirsButton_, QT_TR_NOOP("predefined paths"), nullptr},
    };
    for (const auto& [button, tip, status] : buttons) {
        // A null status uses the tip, so the status line is the tooltip with its line breaks
        // turned into spaces.
        GiveHints(button, tip, status ? status : tip);
        // Screen readers get the one-line status text as the name and the full tooltip as the
        // description.
        button->setAccessibleName(button->statusTip());
        button->setAccessibleDescription(ToolTipText(tip));
    }
    const char* const listHint = QT_TR_NOOP("right click for popup menu");
    // The list gets no tooltip, only its status line.
    GiveHints(serverListView_, nullptr, listHint);
    copyWholeAction_->setText(tr("1- copy all selected (2,3)"));
    copyAddressesAction_->setText(tr("2- copy selected server ip(s)"));
    copyNamesAction_->setText(tr("3- copy selected server name(s)"));
    renameAction_->setText(tr("change server name(s)"));
    recentlyPlayedAction_->setText(tr("recently played..."));
    recentlyPlayedAction_->setStatusTip(tr("the servers Steam remembers you played on, to add to the list"));
    findAction_->setText(tr("find servers..."));
    findAction_->setStatusTip(tr("find servers of the game through the Steam Web API or master servers (Ctrl+F)"));
    detailsAction_->setText(tr("server details"));
    detailsAction_->setStatusTip(tr("show the selected server's answer, players and rules (Ctrl+I)"));
    status_->Retranslate();
    watches_->Retranslate();
    windowCommands_->Retranslate();
    // The last list takes the list's hint in its one-line form.
    lastList_->Retranslate(StatusTipText(Translated(listHint)));
    model_->Retranslate();
    // While busy, the count stays as it was, as in ShowListState.
    if (!session_.Busy())
        countLabel_->setText(CountText(session_.List().size()));
}

void MainWindow::CreateFindCommand(const std::string& lastListFile)
{
    // The last list found lies in the same cache folder as the last run's list.
    if (!lastListFile.empty())
        findCacheFile_ = find::LastFoundFile(FolderOfFile(lastListFile));
    // The action is added to the window as well as to the menu, so Ctrl+F works wherever the focus
    // is.
    findAction_ = new QAction(this);
    findAction_->setObjectName(QStringLiteral("findAction"));
    findAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F));
    addAction(findAction_);
    listMenu_->addSeparator();
    listMenu_->addAction(findAction_);
    // The window is built at its first use inside RunGuarded, so an error while building it is
    // shown like any other.
    connect(findAction_, &QAction::triggered, this, [this] {
        RunGuarded([this] {
            FindServersWindow& window = FindServers();
            window.show();
            window.raise();
            window.activateWindow();
        });
    });
}

FindServersWindow& MainWindow::FindServers()
{
    // Built once and kept as this window's child; the destructor deletes it explicitly, before the
    // list.
    if (!findWindow_) {
        findWindow_ = new FindServersWindow(session_, dialogs_, clipboard_, OperationGuard(), this);
        // The blacklist lies beside the settings file, and the last found list lies in the cache
        // folder chosen in CreateFindCommand.
        findWindow_->SetPlaces({find::BlacklistFileBeside(settings_->FileName()), findCacheFile_});
        // Each save of the find settings runs through RunGuarded, so a save that fails shows its
        // error.
        findWindow_->SetSettings(settings_->Find(), [this](const FindSettings& find) { RunGuarded([&] { settings_->SaveFind(find); }); });
        connect(findWindow_, &FindServersWindow::listChanged, this, &MainWindow::ShowHint);
        findWindow_->SetJoin([this](const std::string& address, const std::optional<status::ServerStatus>& status) {
            // Joining from the find window hands over the status it has, which may be none.
            status_->JoinServer(address, status);
        });
        // status_ is the connection's context, so the connection ends if status_ is destroyed.
        connect(findWindow_, &FindServersWindow::suspectsAdded, status_,
                [this](const std::vector<std::pair<std::string, std::vector<std::string>>>& suspects) {
                    for (const auto& [address, reasons] : suspects)
                        status_->KeepFoundSuspect(address, reasons);
                });
    }
    return *findWindow_;
}

void MainWindow::CreateLastList(const std::string& fileName)
{
    // Built after the model and the view, which it is handed; its messages go to the hint panel.
    lastList_ = new LastListController(session_, *model_, *serverListView_, fileName, OperationGuard(),
                                       [this](const QString& text) { ShowHint(text); }, this);
    // First in the list's menu, where an empty list's user looks.
    listMenu_->insertAction(copyWholeAction_, lastList_->BringBackAction());
    // The separator goes between the bring-back item and the copy items.
    listMenu_->insertSeparator(copyWholeAction_);
    // The bring-back item is brought up to date each time the menu opens.
    connect(listMenu_, &QMenu::aboutToShow, lastList_, &LastListController::UpdateAction);
    // The starting hint tells the user of the last list from the first moment.
    ShowHint(lastList_->StartHint());
}

MainWindow::~MainWindow()
{
    // The listeners are cleared first, so the session no longer calls back into a window that is
    // being torn down.
    session_.SetBusyListener(nullptr);
    session_.SetRemovalListener(nullptr);
    // Restores the cursor if a wait cursor is still set.
    SetBusyCursor(false);
    delete findWindow_; // its searches end before the list they add to goes
    findWindow_ = nullptr;
    // The settings are saved while the view and the model still exist.
    settings_->SaveAtDestroy();
    // The view and the model go before the widgets and the list they use.
    delete serverListView_;
    serverListView_ = nullptr;
    delete model_;
    model_ = nullptr;
}

void MainWindow::CreateControls()
{
    CreateEntryRow();
    CreateListView();
    CreateStatusBar();

    // Tab in the entry box goes on to the list.
    setTabOrder(addressEdit_, serverListView_);
    addressEdit_->setFocus(Qt::OtherFocusReason);

    // The entry box's own palette is kept before any busy colouring; ShowListState goes back to
    // it.
    entryPalette_ = addressEdit_->palette();
    // The session reports its busy changes through BusyChanged.
    session_.SetBusyListener(this);
    // The count and the commands follow the rows the model reports.
    connect(model_, &ServerListModel::rowsShifted, this, &MainWindow::ShowListState);
    // Sets the count and the buttons for the starting list at once.
    ShowListState();
}

void MainWindow::CreateEntryRow()
{
    addressEdit_ = new QLineEdit(this);
    addressEdit_->setObjectName(QStringLiteral("addressEdit"));
    // Pressing Enter in the box does what the add button does.
    connect(addressEdit_, &QLineEdit::returnPressed, this, &MainWindow::AddTypedLine);

    CreateButtons();

    editSeparator_ = new Bevel(this);
    clipboardSeparator_ = new Bevel(this);
    fileSeparator_ = new Bevel(this);
    editSeparator_->setObjectName(QStringLiteral("editSeparator"));
    clipboardSeparator_->setObjectName(QStringLiteral("clipboardSeparator"));
    fileSeparator_->setObjectName(QStringLiteral("fileSeparator"));
}

void MainWindow::CreateButtons()
{
    // Their hints are set with the window's other texts (Retranslate).
    const auto button = [this](const char* name, SpeedButton::Kind kind, Picture picture, bool enabled) {
        auto* b = new SpeedButton(kind, this);
        b->setObjectName(QString::fromLatin1(name));
        b->setIcon(ButtonPicture(picture));
        // Remove, clear, copy and export start disabled; ShowListState sets every button
        // afterwards from the list's state.
        b->setEnabled(enabled);
        return b;
    };
    using Kind = SpeedButton::Kind;
    addButton_ = button("addButton", Kind::Plain, Picture::Add, true);
    // Remove is a Repeat button, unlike the others.
    removeButton_ = button("removeButton", Kind::Repeat, Picture::Remove, false);
    clearButton_ = button("clearButton", Kind::Plain, Picture::Clear, false);
    copyButton_ = button("copyButton", Kind::Plain, Picture::Copy, false);
    pasteButton_ = button("pasteButton", Kind::Plain, Picture::Paste, true);
    loadButton_ = button("loadButton", Kind::DropDown, Picture::Load, true);
    exportButton_ = button("exportButton", Kind::DropDown, Picture::Save, false);
    backupButton_ = button("backupButton", Kind::DropDown, Picture::Backup, true);
    restoreButton_ = button("restoreButton", Kind::DropDown, Picture::Restore, true);
    errorLogButton_ = button("errorLogButton", Kind::Plain, Picture::ErrorLog, true);
    installDirsButton_ = button("installDirsButton", Kind::Plain, Picture::InstallDirs, true);

    connect(addButton_, &QToolButton::clicked, this, &MainWindow::AddTypedLine);
    connect(removeButton_, &QToolButton::clicked, this, &MainWindow::RemoveSelected);
    connect(clearButton_, &QToolButton::clicked, this, &MainWindow::ClearList);
}

void MainWindow::CreateListView()
{
    // The model and the view share the session's list, and the model also takes its sort.
    model_ = new ServerListModel(session_.List(), session_.Sort(), this);
    serverListView_ = new ServerListView(session_.List(), model_, this);
    serverListView_->setObjectName(QStringLiteral("serverListView"));
    connect(serverListView_, &ServerListView::deletePressed, this, &MainWindow::RemoveSelected);
    // A header click goes through SortByColumn, inside the guard.
    connect(serverListView_->header(), &QHeaderView::sectionClicked, this, &MainWindow::SortByColumn);
    // The position given is in the viewport's coordinates, so it is mapped from the viewport to
    // the screen.
    connect(serverListView_, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& pos) { listMenu_->popup(serverListView_->viewport()->mapToGlobal(pos)); });
}

void MainWindow::CreateStatusBar()
{
    statusBar_ = new QStatusBar(this);
    statusBar_->setObjectName(QStringLiteral("StatusBar"));
    // The size grip sits at the status bar's right end.
    statusBar_->setSizeGripEnabled(true);
    countLabel_ = new QLabel(CountText(0), statusBar_);
    countLabel_->setObjectName(QStringLiteral("countLabel"));
    countLabel_->setMinimumWidth(kCountPanelWidth);
    hintLabel_ = new QLabel(statusBar_);
    hintLabel_->setObjectName(QStringLiteral("hintLabel"));
    // A width of 1 lets a long hint be cut off instead of widening the window; FitHintToPanel then
    // offers the whole text as a tooltip.
    hintLabel_->setMinimumWidth(1);
    // Resizes of the panel reach eventFilter, which checks again whether the hint fits.
    hintLabel_->installEventFilter(this);
    for (QLabel* panel : {countLabel_, hintLabel_}) {
        panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        panel->setContentsMargins(2, 0, 2, 0);
        // Plain text, so a hint or a server name holding "<" is not read as rich text.
        panel->setTextFormat(Qt::PlainText);
    }
    statusBar_->addWidget(countLabel_);
    // The hint panel takes all the width left over by the count.
    statusBar_->addWidget(hintLabel_, 1);
}

void MainWindow::CreateMenus()
{
    CreateFileCommands();
    // The directory menu's items show their hints in the status bar.
    WatchMenuHints(directories_->Menu());

    // The list menu is a child of the list view.
    listMenu_ = new QMenu(serverListView_);
    listMenu_->setObjectName(QStringLiteral("listMenu"));
    CreateUndoActions();
    const auto item = [this](const char* name) {
        QAction* action = listMenu_->addAction(QString());
        action->setObjectName(QString::fromLatin1(name));
        return action;
    };
    // A copy item carries the form it copies.
    const auto copyItem = [&item](const char* name, CopyForm form) {
        QAction* action = item(name);
        // The form is stored as an int in the action's data; CreateClipboardCommands reads it
        // back.
        action->setData(static_cast<int>(form));
        return action;
    };
    copyWholeAction_ = copyItem("copyWholeAction", CopyForm::WholeRows);
    copyAddressesAction_ = copyItem("copyAddressesAction", CopyForm::Addresses);
    copyNamesAction_ = copyItem("copyNamesAction", CopyForm::Names);
    listMenuSeparator_ = listMenu_->addSeparator();
    listMenuSeparator_->setObjectName(QStringLiteral("listMenuSeparator"));
    renameAction_ = item("renameAction");
    recentlyPlayedAction_ = item("recentlyPlayedAction");
    connect(recentlyPlayedAction_, &QAction::triggered, this, &MainWindow::ShowRecentlyPlayed);
    connect(listMenu_, &QMenu::aboutToShow, this, &MainWindow::UpdateListMenu);
    connect(renameAction_, &QAction::triggered, this, &MainWindow::RenameSelected);
    WatchMenuHints(listMenu_);

    windowCommands_ = new WindowCommands(*this, dialogs_, OperationGuard());
    // The window menu is found by its object name, as WindowCommands created it.
    WatchMenuHints(findChild<QMenu*>(QStringLiteral("WindowMenu")));
}

void MainWindow::CreateUndoActions()
{
    undoAction_ = new QAction(this);
    undoAction_->setObjectName(QStringLiteral("undoAction"));
    undoAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    redoAction_ = new QAction(this);
    redoAction_->setObjectName(QStringLiteral("redoAction"));
    // Redo has two keys: Ctrl+Y and Ctrl+Shift+Z.
    redoAction_->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    for (QAction* action : {undoAction_, redoAction_}) {
        // The window's keys reach them wherever the focus is; the entry box
        // keeps Ctrl+Z for its own text.
        addAction(action);
        listMenu_->addAction(action);
    }
    listMenu_->addSeparator();
    connect(undoAction_, &QAction::triggered, this, &MainWindow::UndoEdit);
    connect(redoAction_, &QAction::triggered, this, &MainWindow::RedoEdit);
    // Sets their texts and enabled states from the start.
    UpdateUndoActions();
}

void MainWindow::UpdateUndoActions()
{
    // ShowListState calls this from CreateControls before CreateUndoActions has run, so nothing is
    // done until the actions exist.
    if (!undoAction_)
        return;
    const EditHistory& history = session_.History();
    const bool idle = !session_.Busy();
    const std::string undoName = history.UndoName();
    const std::string redoName = history.RedoName();
    // The item names the edit it undoes; for an edit named "paste" the text is "undo: paste".
    undoAction_->setText(undoName.empty() ? tr("undo") : tr("undo: %1").arg(ToQt(undoName)));
    redoAction_->setText(redoName.empty() ? tr("redo") : tr("redo: %1").arg(ToQt(redoName)));
    // Undo and redo are disabled while the session is busy, whatever the history holds.
    undoAction_->setEnabled(idle && history.CanUndo());
    redoAction_->setEnabled(idle && history.CanRedo());
}

void MainWindow::UndoEdit()
{
    // Undo and redo run without the EditSession::Edit that RunGuarded opens; errors are still
    // shown and the undo items refreshed.
    RunGuardedOutsideEdit([this] { session_.Undo(); });
}

void MainWindow::RedoEdit()
{
    RunGuardedOutsideEdit([this] { session_.Redo(); });
}

void MainWindow::LayOutControls()
{
    for (SpeedButton* b : {addButton_, removeButton_, clearButton_, copyButton_, pasteButton_, loadButton_, exportButton_,
                           backupButton_, restoreButton_, errorLogButton_, installDirsButton_})
        b->setFixedSize(kButtonSize, kButtonSize);
    for (Bevel* separator : {editSeparator_, clipboardSeparator_, fileSeparator_}) {
        // Each separator is 5 pixels wide and at least a button high.
        separator->setFixedWidth(5);
        separator->setMinimumHeight(kButtonSize);
    }
    const auto group = [](std::initializer_list<QWidget*> buttons) {
        auto* row = new QHBoxLayout;
        // The buttons of a group stand 3 pixels apart.
        row->setSpacing(3);
        for (QWidget* b : buttons)
            row->addWidget(b);
        return row;
    };
    auto* toolbar = new QHBoxLayout;
    toolbar->setContentsMargins(4, 4, 5, 0);
    toolbar->setSpacing(0);
    toolbar->addWidget(addressEdit_, 1);
    // A gap of 7 pixels lies between the entry box and the first group.
    toolbar->addSpacing(7);
    toolbar->addLayout(group({addButton_, removeButton_, clearButton_}));
    // A separator stands 5 pixels after a group and 1 before the next.
    for (const auto& [separator, buttons] :
         {std::pair{editSeparator_, group({copyButton_, pasteButton_})},
          std::pair{clipboardSeparator_, group({loadButton_, exportButton_, backupButton_, restoreButton_})},
          std::pair{fileSeparator_, group({errorLogButton_, installDirsButton_})}}) {
        toolbar->addSpacing(5);
        toolbar->addWidget(separator);
        toolbar->addSpacing(1);
        toolbar->addLayout(buttons);
    }

    auto* listRow = new QHBoxLayout;
    listRow->setContentsMargins(4, 0, 4, 0);
    listRow->addWidget(serverListView_);
    listRow_ = listRow;

    auto* window = new QVBoxLayout(this);
    window->setContentsMargins(0, 0, 0, 0);
    window->setSpacing(0);
    window->addLayout(toolbar);
    // 7 pixels lie between the toolbar and the list.
    window->addSpacing(7);
    window->addLayout(listRow, 1);
    // The negative spacing pulls the status bar up by kStatusBarOverlap pixels over the list.
    window->addSpacing(-kStatusBarOverlap);
    window->addWidget(statusBar_);
    // Raised, so the overlapping status bar is drawn over the list's lowest pixels.
    statusBar_->raise();

    // The sizes that depend on the font are set once here and again on each FontChange.
    FitToFont();
}

void MainWindow::FitToFont()
{
    // The entry box gets a compact height fitted to its font, with kButtonSize as its target.
    addressEdit_->setFixedHeight(CompactEditHeight(*addressEdit_, kButtonSize));
    // For example, a label 16 pixels high gives 16 + 5 = 21, above the minimum; one 12 high gives
    // 17, so the bar stays 19.
    statusBar_->setFixedHeight(std::max(kStatusBarHeight, countLabel_->sizeHint().height() + kStatusBarPadding));
    // The minimum size is the layout's minimum, but never smaller than the design's client size.
    setMinimumSize(layout()->minimumSize().expandedTo(QSize(kClientWidth, kClientHeight)));
}

Guard MainWindow::OperationGuard()
{
    // The guard calls back into this window, so it works only while the window lives.
    return [this](const std::function<void()>& operation) { RunGuarded(operation); };
}

void MainWindow::CreateFileCommands()
{
    // directories_ comes first, because FileCommands takes it by reference.
    directories_ = new DirectoryMenuController(this, OperationGuard());
    files_ = new FileCommands(session_, dialogs_, *directories_, OperationGuard(),
                              [this](const QString& text) { ShowHint(text); }, this);

    directories_->AddButton(loadButton_, FileCommand::Load);
    directories_->AddButton(exportButton_, FileCommand::Export);
    directories_->AddButton(backupButton_, FileCommand::Backup);
    directories_->AddButton(restoreButton_, FileCommand::Restore);
    // files_ is the context, so these connections end with it; each case returns the command's
    // void call.
    connect(directories_, &DirectoryMenuController::commandChosen, files_, [this](FileCommand command) {
        switch (command) {
        case FileCommand::Load:
            return files_->LoadFavorites();
        case FileCommand::Export:
            return files_->ExportFavorites();
        case FileCommand::Backup:
            return files_->BackupFavorites();
        case FileCommand::Restore:
            return files_->RestoreFavorites();
        }
    });
    connect(directories_, &DirectoryMenuController::steamLoadChosen, files_,
            [this](const QString& path) { files_->ImportFiles({path}); });
    connect(directories_, &DirectoryMenuController::steamExportChosen, files_, &FileCommands::ExportToSteamAccount);
    connect(directories_, &DirectoryMenuController::steamRestoreChosen, files_, &FileCommands::RestoreSteamFavorites);
    // Queued, so that the drag source is released before an import shows a box.
    connect(serverListView_, &ServerListView::filesDropped, files_, &FileCommands::ImportFiles, Qt::QueuedConnection);
}

void MainWindow::CreateClipboardCommands()
{
    clipboardCommands_ = new ClipboardCommands(session_, lookup_, clipboard_, dialogs_, OperationGuard(), this);
    // The copy button uses CopySelected's default form.
    connect(copyButton_, &QToolButton::clicked, clipboardCommands_, [this] { clipboardCommands_->CopySelected(); });
    connect(pasteButton_, &QToolButton::clicked, clipboardCommands_, &ClipboardCommands::PasteFromClipboard);
    connect(errorLogButton_, &QToolButton::clicked, clipboardCommands_, &ClipboardCommands::ShowErrorLog);
    for (QAction* item : {copyWholeAction_, copyAddressesAction_, copyNamesAction_}) {
        connect(item, &QAction::triggered, clipboardCommands_,
                [this, item] { clipboardCommands_->CopySelected(static_cast<CopyForm>(item->data().toInt())); });
    }
    // Queued, so that the drag source is released before a paste waits for a lookup.
    connect(serverListView_, &ServerListView::textDropped, clipboardCommands_, &ClipboardCommands::PasteText,
            Qt::QueuedConnection);
}

void MainWindow::CreateStatusCommands()
{
    status_ = new StatusController(session_, OperationGuard(), this);
    // The start of a query shows the status columns.
    connect(status_, &StatusController::started, this, &MainWindow::ShowStatusColumns);
    connect(status_, &StatusController::hintChanged, this, &MainWindow::ShowHint);
    // New results, and the end of a query below, refresh the model's status cells.
    connect(status_, &StatusController::resultsChanged, model_, &ServerListModel::StatusChanged);
    // A server's suspect mark: what a find told of it, and the last query.
    model_->SetSuspects([this](std::string_view address) { return status_->SuspectReasons(address); },
                        serverListView_->fontMetrics().height());
    connect(status_, &StatusController::suspectsChanged, model_, &ServerListModel::SuspectsChanged);
    connect(status_, &StatusController::finished, model_, &ServerListModel::StatusChanged);

    AddStatusActions();
    // Shift+F5 follows the selection, once for a command's many selected runs.
    connect(model_, &ServerListModel::rowsSelected, status_, [this] {
        // std::exchange returns the old flag: the first rowsSelected posts one update, and later
        // ones are dropped until it runs and clears the flag. A command that selects 50 rows one
        // by one therefore updates the action once.
        if (std::exchange(selectionUpdatePosted_, true))
            return;
        QMetaObject::invokeMethod(
            status_,
            [this] {
                selectionUpdatePosted_ = false;
                status_->UpdateQueryAction();
            },
            Qt::QueuedConnection);
    });

    // The view's row is mapped to the list's row through the model, which may show the rows in
    // another order.
    connect(serverListView_, &ServerListView::rowActivated, status_, [this](int row) { status_->JoinRow(model_->ListRow(row)); });
    connect(status_->JoinAction(), &QAction::triggered, status_, [this] {
        // Joins the row MenuRow picks; with no selected row nothing happens.
        if (const std::optional<size_t> row = MenuRow())
            status_->JoinRow(*row);
    });
    CreateDetailsCommand();
}

void MainWindow::AddStatusActions()
{
    // F5 and Esc work wherever the focus is in the window.
    addAction(status_->QueryAction());
    addAction(status_->QuerySelectedAction());
    addAction(status_->StopAction());
    listMenu_->addSeparator();
    listMenu_->addAction(status_->QueryAction());
    listMenu_->addAction(status_->QuerySelectedAction());
    listMenu_->addAction(status_->SelectSilentAction());
    listMenu_->addAction(status_->TakeNamesAction());
    listMenu_->addSeparator();
    listMenu_->addAction(status_->JoinAction());
    // The status items get their enabled states each time the menu opens.
    connect(listMenu_, &QMenu::aboutToShow, status_, &StatusController::UpdateActions);
}

void MainWindow::CreateDetailsCommand()
{
    detailsAction_ = new QAction(this);
    detailsAction_->setObjectName(QStringLiteral("detailsAction"));
    detailsAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_I));
    // Checkable, so the toggled signal drives ShowDetails both ways.
    detailsAction_->setCheckable(true);
    addAction(detailsAction_);
    listMenu_->addAction(detailsAction_);
    connect(detailsAction_, &QAction::toggled, this, &MainWindow::ShowDetails);
    // The pane follows the current row only while it is visible.
    connect(serverListView_->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this](const QModelIndex& current) {
        if (details_ && details_->isVisible() && current.isValid())
            ShowDetailsOf(model_->ListRow(current.row()));
    });
}

void MainWindow::CreateWatchCommands()
{
    watches_ = new WatchController(session_, *status_, dialogs_, OperationGuard(), this);
    // When the desktop cannot notify, the notice goes to the hint panel.
    notifier_ = std::make_unique<DesktopNotifier>(*this, [this](const QString& text) { ShowHint(text); });
    watches_->SetNotifier(*notifier_);
    // The model asks watches_ for each address whether it is watched.
    model_->SetWatched([this](std::string_view address) { return watches_->Watched(address); });
    listMenu_->addAction(watches_->WatchAction());
    connect(listMenu_, &QMenu::aboutToShow, watches_, [this] { watches_->UpdateAction(MenuRow()); });
    connect(watches_->WatchAction(), &QAction::triggered, watches_, [this] {
        if (const std::optional<size_t> row = MenuRow())
            watches_->ToggleRow(*row);
        // Brought up to date after the toggle, so the item's check follows the new state.
        watches_->UpdateAction(MenuRow());
    });
    connect(watches_, &WatchController::watchesChanged, this, [this] {
        // Each change is saved at once; a save that fails is shown by RunGuarded, and the model is
        // still refreshed.
        RunGuarded([this] { settings_->SaveWatches(watches_->Settings()); });
        if (watches_->Watching())
            ShowStatusColumns();
        model_->StatusChanged();
    });
    // The stored watches are loaded at the start; any watch shows the status columns at once.
    watches_->Load(settings_->Watches());
    if (watches_->Watching())
        ShowStatusColumns();
}

void MainWindow::ShowStatusColumns()
{
    // The model has exactly ColumnPing columns only before its status columns are shown, so only
    // that first time widens the window.
    const bool firstQuery = model_->columnCount() == ColumnPing;
    model_->ShowStatus(&status_->Results(), palette().color(QPalette::Disabled, QPalette::Text),
                       serverListView_->fontMetrics().height());
    if (!firstQuery)
        return;
    // The new columns widen the window rather than squeeze the names.
    const QHeaderView* head = serverListView_->header();
    // The window grows by the widths of the three new columns, with no change in height.
    GrowOnScreen(QSize(head->sectionSize(ColumnPing) + head->sectionSize(ColumnPlayers) + head->sectionSize(ColumnMap), 0));
}

void MainWindow::GrowOnScreen(const QSize& wanted)
{
    const QScreen* screen = this->screen();
    if (!screen) {
        resize(size() + wanted); // without a screen there is no edge to stop at
        return;
    }
    const QRect frame = frameGeometry();
    // GrowFrame keeps the grown frame inside the screen's available area.
    const QRect grown = GrowFrame(frame, wanted, screen->availableGeometry());
    // resize takes the client size while the frame includes the decorations, so the frame's growth
    // is added to the client size.
    resize(size() + (grown.size() - frame.size()));
    move(grown.topLeft());
}

void MainWindow::KeepOnScreen()
{
    // Grown past the screen's right or bottom edge, it moves back as far as it must.
    FitOnScreen(*this);
}

void MainWindow::FitDetailsOnScreen()
{
    const QScreen* screen = this->screen();
    if (!screen || !layout())
        return;
    // The window takes the pane's minimum now rather than at the next event,
    // so that its height is known here.
    layout()->activate();
    // The number of pixels by which the frame is taller than the screen's available area. For
    // example, a frame 900 high on an area 860 high gives 40.
    const int over = frameGeometry().height() - screen->availableGeometry().height();
    if (over <= 0) {
        KeepOnScreen();
        return;
    }
    // On a short screen (a large scale, a small desktop) the pane's minimum
    // would push the window past the bottom: the pane gives up what is over,
    // down to a few lines, and its tables scroll.
    const int least = 4 * details_->fontMetrics().height();
    // For example, a minimum of 300 with 40 over gives 260; with 15-pixel lines the floor is 60,
    // so the pane keeps at least 60.
    details_->setMinimumHeight(std::max(details_->minimumSizeHint().height() - over, least));
    layout()->activate();
    // The window sheds the same pixels, but never goes below its new minimum.
    resize(width(), std::max(height() - over, minimumHeight()));
    KeepOnScreen();
}

void MainWindow::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // The fit waits until the layout exists; LayOutControls does it once on its own.
    if (event->type() == QEvent::FontChange && layout())
        FitToFont();
    // lastList_ is made late in the constructor, which calls Retranslate itself, so a
    // LanguageChange before then is skipped.
    if (event->type() == QEvent::LanguageChange && lastList_)
        Retranslate();
}

void MainWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Only the first show restores the placement; later shows keep where the window is.
    if (shown_)
        return;
    shown_ = true;
    settings_->RestorePlacement();
    if (settings_->CentresOnFirstShow()) {
        if (const QScreen* screen = this->screen()) {
            const QRect area = screen->availableGeometry();
            const QSize outer = frameGeometry().size();
            // The frame, decorations included, is centred in the available area.
            move(area.center() - QPoint(outer.width() / 2, outer.height() / 2));
        }
    }
    // A placement stored on a larger screen or at another scale still opens on this one.
    KeepOnScreen();
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // A lookup wait is on the stack: close once it has ended.
    if (Busy()) {
        // RunGuardedOutsideEdit sees closePending_ after the operation and asks for the close
        // again once nothing is busy.
        closePending_ = true;
        event->ignore();
        return;
    }
    bool allowed = true;
    // A false result keeps the window open; an exception is shown and leaves allowed true, so the
    // close goes on.
    RunGuarded([&] { allowed = settings_->SaveAtClose(); });
    if (allowed) {
        // The last list is saved only when the close goes ahead.
        lastList_->SaveAtClose();
        event->accept();
    } else {
        event->ignore();
    }
}

void MainWindow::contextMenuEvent(QContextMenuEvent* event)
{
    // Without a background menu the event goes to QWidget's own handling.
    if (!windowCommands_->HasBackgroundMenu())
        return QWidget::contextMenuEvent(event);
    QWidget* child = childAt(event->pos());
    // The background means empty space, the status bar or anything in it, or a separator.
    const bool background = !child || child == statusBar_ || statusBar_->isAncestorOf(child) || qobject_cast<Bevel*>(child);
    if (!background)
        return QWidget::contextMenuEvent(event);
    windowCommands_->PopupBackgroundMenu(event->globalPos());
    event->accept();
}

bool MainWindow::nativeEvent(const QByteArray& eventType, void* message, qintptr* result)
{
    // The message goes on to the window's own handling either way.
    if (const WindowCommand command = SystemMenuCommand(eventType, message); command != WindowCommand::None)
        RunWindowCommand(command);
    return QWidget::nativeEvent(eventType, message, result);
}

void MainWindow::RunGuarded(const std::function<void()>& operation)
{
    RunGuardedOutsideEdit([&] {
        // The Edit lives for exactly the operation; its destructor ends the edit while an
        // exception unwinds, before the catch below.
        const EditSession::Edit edit(session_);
        operation();
    });
}

void MainWindow::RunGuardedOutsideEdit(const std::function<void()>& operation)
{
    std::optional<std::string> failure;
    try {
        operation();
    } catch (const AbortError&) {
    } catch (const std::exception& error) {
        failure = error.what();
    } catch (...) {
        // A throw that is not a std::exception is shown with a fixed, translated text.
        failure = FromQt(tr("unknown error"));
    }
    // The undo items are refreshed after every operation, whether it succeeded or failed.
    UpdateUndoActions();
    if (failure)
        ShowDefaultError(*failure);
    if (closePending_ && !Busy()) {
        closePending_ = false;
        // Queued, so the close runs after the current handler has returned.
        QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
    }
}

void MainWindow::ShowDefaultError(const std::string& message)
{
    try {
        dialogs_.ShowMessageBox(DefaultErrorDisplayText(message), kTitle, mb::Ok | mb::IconError);
    } catch (...) {
        // Nothing may cross the event loop, not even a failing message box.
    }
}

void MainWindow::ShowListState()
{
    // One read of the session's state drives the count, the buttons and the entry box.
    const ListState state = session_.State();
    // While an add waits for its lookups the count stays as it was when the
    // wait began.
    if (!state.busy)
        countLabel_->setText(CountText(session_.List().size()));
    // Add, paste and load need only an idle session; the four below also need rows.
    for (SpeedButton* button : {addButton_, pasteButton_, loadButton_})
        button->setEnabled(!state.busy);
    for (SpeedButton* button : {removeButton_, clearButton_, exportButton_, copyButton_})
        button->setEnabled(!state.busy && state.hasRows);
    // A busy entry box takes the button face as its background.
    if (state.busy) {
        QPalette palette = entryPalette_;
        // The face of the active group is used for all three groups, so the busy box looks the
        // same with or without focus.
        const QColor face = palette.color(QPalette::Active, QPalette::Button);
        for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            palette.setColor(group, QPalette::Base, face);
        addressEdit_->setPalette(palette);
    } else {
        addressEdit_->setPalette(entryPalette_);
    }
    addressEdit_->setEnabled(!state.busy);
    UpdateUndoActions();
    // status_ does not exist yet when CreateControls first calls this.
    if (status_)
        status_->UpdateQueryAction();
}

void MainWindow::BusyChanged(bool busy)
{
    SetBusyCursor(busy);
    ShowListState();
}

void MainWindow::SetBusyCursor(bool busy)
{
    // Qt keeps override cursors on a stack, so the flag keeps each set paired with one restore.
    if (busy == busyCursor_)
        return;
    busyCursor_ = busy;
    if (busy)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

PredefinedPathsWindow& MainWindow::PredefinedPaths()
{
    return settings_->PredefinedPaths();
}

bool MainWindow::StaysOnTop() const
{
    return windowCommands_->StaysOnTop();
}

const std::string& MainWindow::SettingsFileName() const
{
    return settings_->FileName();
}

bool MainWindow::CentresOnFirstShow() const
{
    return settings_->CentresOnFirstShow();
}

void MainWindow::AddTypedLine()
{
    // The line edit keeps the line breaks of a paste: those lines are rows of
    // their own, as the paste button makes them, never one name holding them.
    if (HoldsSeveralLines(FromQt(addressEdit_->text()))) {
        const QString lines = addressEdit_->text();
        addressEdit_->clear();
        // The box is cleared and its lines go through PasteText, as the paste button's lines do.
        clipboardCommands_->PasteText(lines);
        return;
    }
    RunGuarded([this] {
        HostNameResolver resolver(lookup_);
        // The result carries the new text for the box and any failure.
        const AddResult result = quornel::AddTypedLine(session_, FromQt(addressEdit_->text()), resolver);
        addressEdit_->setText(ToQt(result.entryText));
        addressEdit_->setFocus(Qt::OtherFocusReason);
        addressEdit_->selectAll();
        // The box's text and selection are set before the failure is thrown again, so RunGuarded
        // shows the error with the text still in place.
        if (result.failure)
            std::rethrow_exception(result.failure);
    });
}

void MainWindow::RemoveSelected()
{
    RunGuarded([this] { session_.RemoveSelected(); });
}

void MainWindow::ClearList()
{
    RunGuarded([this] { session_.ClearList(dialogs_); });
}

void MainWindow::RenameSelected()
{
    RunGuarded([this] { session_.RenameSelected(dialogs_); });
}

void MainWindow::SortByColumn(int column)
{
    RunGuarded([this, column] {
        // The model is told only when SortBy reports that the order changed.
        if (session_.SortBy(SortKeyOfColumn(column), status_->Ordering()))
            model_->SortStateChanged();
    });
}

RecentlyPlayedWindow& MainWindow::RecentlyPlayed()
{
    if (!recentlyPlayed_) {
        // Built at its first use; it asks files_ for the game's app id each time it needs it.
        recentlyPlayed_ = new RecentlyPlayedWindow(
            session_, OperationGuard(), [this] { return files_->GameAppId(); }, [this](const QString& text) { ShowHint(text); },
            this);
    }
    return *recentlyPlayed_;
}

void MainWindow::ShowRecentlyPlayed()
{
    RecentlyPlayedWindow& window = RecentlyPlayed();
    std::vector<SteamAccountFile> accounts;
    // If the search fails, its error is shown and accounts stays empty, so the window shows no
    // accounts.
    RunGuarded([&] { accounts = FindSteamAccountFiles(FindSteamFolders()); });
    window.Refresh(accounts);
    window.show();
    window.raise();
    window.activateWindow();
}

void MainWindow::UpdateListMenu()
{
    // The menu's items follow the copy button, which is enabled only when the session is idle and
    // the list has rows.
    const bool enabled = copyButton_->isEnabled();
    for (QAction* item : {copyWholeAction_, copyAddressesAction_, copyNamesAction_, renameAction_})
        item->setEnabled(enabled);
}

void MainWindow::ShowDetails(bool shown)
{
    if (!details_) {
        // Unchecking before the pane was ever built does nothing.
        if (!shown)
            return;
        CreateDetailsPane();
    }
    if (shown) {
        const QModelIndex current = serverListView_->currentIndex();
        // The row MenuRow picks comes first; without one, the current row is used even when it is
        // not selected.
        std::optional<size_t> row = MenuRow();
        if (!row && current.isValid())
            row = model_->ListRow(current.row());
        ShowDetailsOf(row);
    }
    details_->setVisible(shown);
    if (shown)
        FitDetailsOnScreen();
    // Checked only when it differs, so the toggled signal does not run ShowDetails again.
    if (detailsAction_->isChecked() != shown)
        detailsAction_->setChecked(shown);
}

void MainWindow::CreateDetailsPane()
{
    // Until the pane is first opened the list sits in the window alone, exactly as before.
    auto* splitter = new QSplitter(Qt::Vertical, this);
    splitter->setObjectName(QStringLiteral("listSplitter"));
    splitter->setChildrenCollapsible(false);
    const bool focused = serverListView_->hasFocus();
    // replaceWidget returns the list's old layout item, which is deleted; the splitter takes its
    // place in listRow_.
    delete listRow_->replaceWidget(serverListView_, splitter);
    splitter->addWidget(serverListView_);
    details_ = new ServerDetailsPane(splitter);
    details_->hide();
    splitter->addWidget(details_);
    splitter->setStretchFactor(0, 1);
    splitter->show();
    connect(details_, &ServerDetailsPane::closeRequested, detailsAction_, [this] { detailsAction_->setChecked(false); });
    // Moving the view into the splitter can take its focus away, so focus is given back.
    if (focused)
        serverListView_->setFocus(Qt::OtherFocusReason);
    // The pane makes the window taller rather than squeeze the list.
    GrowOnScreen(QSize(0, details_->sizeHint().height()));
}

void MainWindow::ShowDetailsOf(std::optional<size_t> row)
{
    const ServerList& list = session_.List();
    // A missing or out-of-range row shows an empty address.
    details_->ShowServer(row && *row < list.size() ? std::string(list.Address(*row)) : std::string());
}

std::optional<size_t> MainWindow::MenuRow() const
{
    const ServerList& list = session_.List();
    const QModelIndex current = serverListView_->currentIndex();
    if (current.isValid()) {
        const size_t row = model_->ListRow(current.row());
        // The current row counts only when it is also selected.
        if (row < list.size() && list.Selected(row))
            return row;
    }
    // Otherwise the first selected row, or none when nothing is selected.
    return list.FirstSelected();
}

void MainWindow::ChooseLanguage(const QString& choice)
{
    windowCommands_->ShowLanguageChoice(choice);
    // The window speaks it at once, whether or not the file takes it.
    if (switchLanguage_)
        switchLanguage_(choice);
    // "automatic" reads the servers' texts in the new language's code page.
    SetServerTextEncoding(settings_->CodePageChoice(), PickLanguage(choice, QLocale::system().uiLanguages()));
    encodingMenu_->ShowChoice();
    // The choice is saved after the window has switched; a save that fails is shown.
    RunGuarded([&] { settings_->SaveLanguage(choice); });
}

void MainWindow::CreateServerTextEncodingChoice()
{
    // The language the window speaks, as the program picked it at its start.
    SetServerTextEncoding(settings_->CodePageChoice(), PickLanguage(settings_->Language(), QLocale::system().uiLanguages()));
    encodingMenu_ = new ServerTextEncodingMenu(this);
    // The menu shows the encoding set just above.
    encodingMenu_->ShowChoice();
    windowCommands_->AddToLanguageMenu(encodingMenu_);
    connect(encodingMenu_, &ServerTextEncodingMenu::chosen, this, &MainWindow::ChooseServerTextEncoding);
}

void MainWindow::ChooseServerTextEncoding(const QString& choice)
{
    RunGuarded([&] {
        SetServerTextEncoding(FromQt(choice));
        encodingMenu_->ShowChoice();
        // The choice that is saved is the one read back after setting it.
        settings_->SaveCodePageChoice(ServerTextEncodingChoice());
    });
}

void MainWindow::RunWindowCommand(WindowCommand command)
{
    windowCommands_->Run(command);
}

bool MainWindow::event(QEvent* event)
{
    // The status tip of the control under the pointer, sent up to the window.
    if (event->type() == QEvent::StatusTip) {
        // Status tips of the controls come up to this window as StatusTip events; they are
        // consumed once shown in the panel.
        ShowHint(static_cast<QStatusTipEvent*>(event)->tip());
        return true;
    }
    return QWidget::event(event);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    // Each resize of the panel checks again whether the hint fits.
    if (watched == hintLabel_ && event->type() == QEvent::Resize)
        FitHintToPanel();
    return QWidget::eventFilter(watched, event);
}

void MainWindow::WatchMenuHints(QMenu* menu)
{
    // A menu is a window of its own: its items' status tips do not reach this
    // one. An open menu shows no control's hint, only its highlighted item's.
    connect(menu, &QMenu::aboutToShow, this, [this] { ShowHint(QString()); });
    // The hovered item's status tip is shown while it is highlighted.
    connect(menu, &QMenu::hovered, this, [this](QAction* action) { ShowHint(action->statusTip()); });
    connect(menu, &QMenu::aboutToHide, this, [this] { ShowHint(QString()); });
}

void MainWindow::ShowHint(const QString& hint)
{
    // The panel has one line.
    QString line = hint;
    // For example, "a\r\nb" becomes "a b".
    line.replace(QLatin1String("\r\n"), QLatin1String(" ")).replace(QLatin1Char('\n'), QLatin1Char(' '));
    hintLabel_->setText(line);
    FitHintToPanel();
}

void MainWindow::FitHintToPanel()
{
    // A hint longer than the panel shows whole in the panel's tooltip.
    const QString text = hintLabel_->text();
    const int room = hintLabel_->contentsRect().width();
    // The tooltip is set only when the text is wider than the panel's contents; for example, 300
    // pixels of text in a 200-pixel panel gets one.
    hintLabel_->setToolTip(hintLabel_->fontMetrics().horizontalAdvance(text) > room ? text : QString());
}

// The count is clamped to INT_MAX, since tr takes its plural number as an int.
QString MainWindow::CountText(size_t rows)
{
    //: The status bar's count of the list's rows; keep it short.
    return tr(" addr # : %Ln", "", static_cast<int>(std::min<size_t>(rows, INT_MAX)));
}

} // namespace quornel::ui
