#include "ui/MainWindow.h"

#include "clipboard/CopyText.h"
#include "ui/Bevel.h"
#include "ui/CompactSize.h"
#include "ui/DirectoryMenuController.h"
#include "ui/HintFilter.h"
#include "ui/HintStyle.h"
#include "ui/Hints.h"
#include "ui/Pictures.h"
#include "ui/Platform.h"
#include "ui/ServerListModel.h"
#include "ui/ServerListView.h"
#include "ui/SpeedButton.h"
#include "ui/QtText.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QScreen>
#include <QStatusBar>
#include <QVBoxLayout>

#include <algorithm>
#include <initializer_list>
#include <utility>

namespace quornel::ui {

namespace {

constexpr int kButtonSize = 21;
constexpr int kStatusBarHeight = 19;
// QStatusBar leaves 3 pixels above its widgets and 2 below.
constexpr int kStatusBarPadding = 5;
// The status bar covers the list's lowest pixels, as designed.
constexpr int kStatusBarOverlap = 2;
constexpr int kCountPanelWidth = 80;

const char* const kEntryHint =
    "you can enter server address with port and server name. if you do so,\r\n"
    "use (:) after address and (,) or (;) as delimiter for server name (spaces ignored)\r\n"
    "exp: 192.168.0.1:27017 ; ][Moltrix][ CS Server";
const char* const kCopyHint =
    "copy addresses to clipboard (only selected lines will be coppied)\r\n"
    "to multi-select, click lines while pressing Ctrl or Shift\r\n"
    "press Ctrl+A to select all lines|copy addresses to clipboard (only selected lines will be coppied)";
const char* const kPasteHint =
    "paste addresses from clipboard\r\n"
    "format can be (but not necessary) \"ipaddress:port ; server name\"|paste addresses from clipboard";

} // namespace

MainWindow::MainWindow(Dialogs& dialogs, HostLookup& lookup, Clipboard& clipboard, const SettingsLocation& settings,
                       QWidget* parent)
    : QWidget(parent), UserDialogs(dialogs), Lookup(lookup), SystemClipboard(clipboard)
{
    // The hint timing comes first.
    HintStyle::Install();

    setObjectName(QStringLiteral("MainWindow"));
    setWindowTitle(QString::fromLatin1(kCaption));
    resize(kClientWidth, kClientHeight);

    CreateControls();
    CreateMenus();
    CreateStatusCommands();
    LayOutControls();

    ReadSettings(settings);

    if (!AppendSystemMenuCommands(this, StayOnTopCaption, ContactInfoCaption)) {
        StayOnTopItem->setVisible(true);
        ContactInfoItem->setVisible(true);
    }

    // Start-up order: the main window, then the error log window; the
    // predefined paths window waits for its first use.
    CreateClipboardCommands();
}

MainWindow::~MainWindow()
{
    session_.SetBusyListener(nullptr);
    SetBusyCursor(false);
    SaveSettingsAtDestroy();
    // The hint filter, the view and the model go before the widgets and the
    // list they use.
    delete hints_;
    hints_ = nullptr;
    delete serverListView;
    serverListView = nullptr;
    delete model_;
    model_ = nullptr;
}

void MainWindow::CreateControls()
{
    addressEdit = new QLineEdit(this);
    addressEdit->setObjectName(QStringLiteral("addressEdit"));
    SetHint(addressEdit, QString::fromLatin1(kEntryHint));
    connect(addressEdit, &QLineEdit::returnPressed, this, &MainWindow::AddTypedLine);

    const auto button = [this](const char* name, SpeedButton::Kind kind, Picture picture, const char* hint, bool enabled) {
        auto* b = new SpeedButton(kind, this);
        b->setObjectName(QString::fromLatin1(name));
        b->setIcon(ButtonPicture(picture));
        b->setEnabled(enabled);
        const QString text = QString::fromLatin1(hint);
        SetHint(b, text);
        b->setAccessibleName(LongHint(text));
        b->setAccessibleDescription(ShortHint(text));
        return b;
    };
    using Kind = SpeedButton::Kind;
    addButton = button("addButton", Kind::Plain, Picture::Add, "add server address", true);
    removeButton = button("removeButton", Kind::Repeat, Picture::Sub, "sub server address", false);
    clearButton = button("clearButton", Kind::Plain, Picture::ClrAll, "clear server address list", false);
    copyButton = button("copyButton", Kind::Plain, Picture::Copy, kCopyHint, false);
    pasteButton = button("pasteButton", Kind::Plain, Picture::Paste, kPasteHint, true);
    loadButton = button("loadButton", Kind::DropDown, Picture::Load, "load server addresses from \"ServerBrowser.vdf\" file", true);
    exportButton = button("exportButton", Kind::DropDown, Picture::Save, "export server addresses as \"ServerBrowser.vdf\" file", false);
    backupButton = button("backupButton", Kind::DropDown, Picture::Backup, "backup \"ServerBrowser.vdf\" file (zip)", true);
    restoreButton = button("restoreButton", Kind::DropDown, Picture::Restore, "restore \"ServerBrowser.vdf\" (unzip)", true);
    errorLogButton = button("errorLogButton", Kind::Plain, Picture::ErrorLog, "show pasting error log", true);
    installDirsButton = button("installDirsButton", Kind::Plain, Picture::PreDirs, "predefined paths", true);

    connect(addButton, &QToolButton::clicked, this, &MainWindow::AddTypedLine);
    connect(removeButton, &QToolButton::clicked, this, &MainWindow::RemoveSelected);
    connect(removeButton, &SpeedButton::repeated, this, &MainWindow::RemoveSelected);
    connect(clearButton, &QToolButton::clicked, this, &MainWindow::ClearList);
    connect(installDirsButton, &QToolButton::clicked, this, &MainWindow::ShowPredefinedPaths);

    editSeparator = new Bevel(this);
    clipboardSeparator = new Bevel(this);
    fileSeparator = new Bevel(this);
    editSeparator->setObjectName(QStringLiteral("editSeparator"));
    clipboardSeparator->setObjectName(QStringLiteral("clipboardSeparator"));
    fileSeparator->setObjectName(QStringLiteral("fileSeparator"));

    model_ = new ServerListModel(session_.List(), session_.Sort(), this);
    serverListView = new ServerListView(session_.List(), model_, this);
    serverListView->setObjectName(QStringLiteral("serverListView"));
    SetHint(serverListView, QStringLiteral("right click for popup menu"), false);
    connect(serverListView, &ServerListView::deletePressed, this, &MainWindow::RemoveSelected);
    connect(serverListView->header(), &QHeaderView::sectionClicked, this, &MainWindow::SortByColumn);
    connect(serverListView, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& pos) { listMenu->popup(serverListView->viewport()->mapToGlobal(pos)); });

    StatusBar = new QStatusBar(this);
    StatusBar->setObjectName(QStringLiteral("StatusBar"));
    StatusBar->setSizeGripEnabled(true);
    countLabel = new QLabel(QStringLiteral(" addr # : 0"), StatusBar);
    countLabel->setObjectName(QStringLiteral("countLabel"));
    countLabel->setMinimumWidth(kCountPanelWidth);
    hintLabel = new QLabel(StatusBar);
    hintLabel->setObjectName(QStringLiteral("hintLabel"));
    hintLabel->setMinimumWidth(1);
    for (QLabel* panel : {countLabel, hintLabel}) {
        panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        panel->setContentsMargins(2, 0, 2, 0);
        panel->setTextFormat(Qt::PlainText);
    }
    StatusBar->addWidget(countLabel);
    StatusBar->addWidget(hintLabel, 1);

    setTabOrder(addressEdit, serverListView);
    addressEdit->setFocus(Qt::OtherFocusReason);

    entryPalette_ = addressEdit->palette();
    session_.SetBusyListener(this);
    ShowListState();
}

void MainWindow::CreateMenus()
{
    hints_ = new HintFilter([this](const QString& hint) { ShowHint(hint); }, this);

    CreateControllers();
    hints_->WatchMenu(directories_->Menu());

    listMenu = new QMenu(serverListView);
    listMenu->setObjectName(QStringLiteral("listMenu"));
    const auto item = [this](const char* name, const char* caption) {
        QAction* action = listMenu->addAction(QString::fromLatin1(caption));
        action->setObjectName(QString::fromLatin1(name));
        return action;
    };
    // A copy item carries the form it copies.
    const auto copyItem = [&item](const char* name, const char* caption, CopyForm form) {
        QAction* action = item(name, caption);
        action->setData(static_cast<int>(form));
        return action;
    };
    copyWholeAction = copyItem("copyWholeAction", "1- copy all selected (2,3)", CopyForm::WholeRows);
    copyAddressesAction = copyItem("copyAddressesAction", "2- copy selected server ip(s)", CopyForm::Addresses);
    copyNamesAction = copyItem("copyNamesAction", "3- copy selected server name(s)", CopyForm::Names);
    listMenuSeparator = listMenu->addSeparator();
    listMenuSeparator->setObjectName(QStringLiteral("listMenuSeparator"));
    renameAction = item("renameAction", "change server name(s)");
    connect(listMenu, &QMenu::aboutToShow, this, &MainWindow::UpdateListMenu);
    connect(renameAction, &QAction::triggered, this, &MainWindow::RenameSelected);
    hints_->WatchMenu(listMenu);

    WindowMenu = new QMenu(this);
    WindowMenu->setObjectName(QStringLiteral("WindowMenu"));
    StayOnTopItem = WindowMenu->addAction(StayOnTopCaption);
    StayOnTopItem->setObjectName(QStringLiteral("StayOnTopItem"));
    StayOnTopItem->setCheckable(true);
    StayOnTopItem->setData(kStayOnTopCommand);
    ContactInfoItem = WindowMenu->addAction(ContactInfoCaption);
    ContactInfoItem->setObjectName(QStringLiteral("ContactInfoItem"));
    ContactInfoItem->setData(kContactInfoCommand);
    for (QAction* action : {StayOnTopItem, ContactInfoItem}) {
        action->setVisible(false); // shown only where there is no system menu
        connect(action, &QAction::triggered, this, [this, action] { RunWindowCommand(action->data().toInt()); });
    }
    hints_->WatchMenu(WindowMenu);
}

void MainWindow::LayOutControls()
{
    for (SpeedButton* b : {addButton, removeButton, clearButton, copyButton, pasteButton, loadButton, exportButton,
                           backupButton, restoreButton, errorLogButton, installDirsButton})
        b->setFixedSize(kButtonSize, kButtonSize);
    for (Bevel* separator : {editSeparator, clipboardSeparator, fileSeparator}) {
        separator->setFixedWidth(5);
        separator->setMinimumHeight(kButtonSize);
    }
    const auto group = [](std::initializer_list<QWidget*> buttons) {
        auto* row = new QHBoxLayout;
        row->setSpacing(3);
        for (QWidget* b : buttons)
            row->addWidget(b);
        return row;
    };
    auto* toolbar = new QHBoxLayout;
    toolbar->setContentsMargins(4, 4, 5, 0);
    toolbar->setSpacing(0);
    toolbar->addWidget(addressEdit, 1);
    toolbar->addSpacing(7);
    toolbar->addLayout(group({addButton, removeButton, clearButton}));
    // A separator stands 5 pixels after a group and 1 before the next.
    for (const auto& [separator, buttons] :
         {std::pair{editSeparator, group({copyButton, pasteButton})},
          std::pair{clipboardSeparator, group({loadButton, exportButton, backupButton, restoreButton})},
          std::pair{fileSeparator, group({errorLogButton, installDirsButton})}}) {
        toolbar->addSpacing(5);
        toolbar->addWidget(separator);
        toolbar->addSpacing(1);
        toolbar->addLayout(buttons);
    }

    auto* listRow = new QHBoxLayout;
    listRow->setContentsMargins(4, 0, 4, 0);
    listRow->addWidget(serverListView);

    auto* window = new QVBoxLayout(this);
    window->setContentsMargins(0, 0, 0, 0);
    window->setSpacing(0);
    window->addLayout(toolbar);
    window->addSpacing(7);
    window->addLayout(listRow, 1);
    window->addSpacing(-kStatusBarOverlap);
    window->addWidget(StatusBar);
    StatusBar->raise();

    FitToFont();
}

void MainWindow::FitToFont()
{
    addressEdit->setFixedHeight(CompactEditHeight(*addressEdit, kButtonSize));
    StatusBar->setFixedHeight(std::max(kStatusBarHeight, countLabel->sizeHint().height() + kStatusBarPadding));
    setMinimumSize(layout()->minimumSize().expandedTo(QSize(kClientWidth, kClientHeight)));
}

void MainWindow::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange && layout())
        FitToFont();
}

void MainWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (shown_)
        return;
    shown_ = true;
    RestorePlacement();
    if (CentreOnFirstShow) {
        if (const QScreen* screen = this->screen()) {
            const QRect area = screen->availableGeometry();
            const QSize outer = frameGeometry().size();
            move(area.center() - QPoint(outer.width() / 2, outer.height() / 2));
        }
    }
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // A lookup wait is on the stack: close once it has ended.
    if (Busy()) {
        closePending_ = true;
        event->ignore();
        return;
    }
    bool allowed = true;
    RunGuarded([&] { allowed = SaveSettingsAtClose(); });
    if (allowed)
        event->accept();
    else
        event->ignore();
}

void MainWindow::contextMenuEvent(QContextMenuEvent* event)
{
    if (!StayOnTopItem->isVisible())
        return QWidget::contextMenuEvent(event);
    QWidget* child = childAt(event->pos());
    const bool background = !child || child == StatusBar || StatusBar->isAncestorOf(child) || qobject_cast<Bevel*>(child);
    if (!background)
        return QWidget::contextMenuEvent(event);
    StayOnTopItem->setChecked(StayOnTop);
    WindowMenu->popup(event->globalPos());
    event->accept();
}

bool MainWindow::nativeEvent(const QByteArray& eventType, void* message, qintptr* result)
{
    // The message goes on to the window's own handling either way.
    if (const int command = SystemMenuCommand(eventType, message))
        RunWindowCommand(command);
    return QWidget::nativeEvent(eventType, message, result);
}

void MainWindow::ShowListState()
{
    const ListState state = session_.State();
    countLabel->setText(ToQt(state.countText));
    for (SpeedButton* button : {addButton, pasteButton, loadButton})
        button->setEnabled(!state.busy);
    for (SpeedButton* button : {removeButton, clearButton, exportButton, copyButton})
        button->setEnabled(!state.busy && state.hasRows);
    // A busy entry box takes the button face as its background.
    if (state.busy) {
        QPalette palette = entryPalette_;
        const QColor face = palette.color(QPalette::Active, QPalette::Button);
        for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            palette.setColor(group, QPalette::Base, face);
        addressEdit->setPalette(palette);
    } else {
        addressEdit->setPalette(entryPalette_);
    }
    addressEdit->setEnabled(!state.busy);
}

void MainWindow::BusyChanged(bool busy)
{
    SetBusyCursor(busy);
    ShowListState();
}

void MainWindow::SetBusyCursor(bool busy)
{
    if (busy == busyCursor_)
        return;
    busyCursor_ = busy;
    if (busy)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

} // namespace quornel::ui
