/*
 * Builds and runs the main window. It creates the controls and menus, places them at fixed design
 * rectangles that follow their anchors on each resize, and routes button, key, drop-down and menu
 * signals to the window's handlers. Closing is put off while Busy. The stay-on-top and contact
 * commands arrive through the system menu's native messages or, where that menu could not take
 * them, through a window menu on the background.
 */
#include "ui/TForm1.h"

#include "ui/Bevel.h"
#include "ui/HintFilter.h"
#include "ui/HintStyle.h"
#include "ui/Hints.h"
#include "ui/Pictures.h"
#include "ui/Platform.h"
#include "ui/ServerListModel.h"
#include "ui/ServerListView.h"
#include "ui/SpeedButton.h"
#include "ui/WidgetControls.h"

#include <QAction>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QScreen>
#include <QStatusBar>

namespace quornel::ui {

namespace {

// Design sizes in pixels: a speed button's side, the status bar's height and the fixed width of
// the address count panel.
constexpr int kButtonSize = 21;
constexpr int kStatusBarHeight = 19;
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

// Places a control at its design rectangle, following its anchors.
enum class Anchors { LeftTopRight, TopRight, All };

// Left and top never move, and only TopRight shifts right. Example: rxsbAdd at (156, 4, 21, 21) in
// a window 40 px wider than the design lands at x 196, while edAddr, anchored LeftTopRight, grows
// from 145 to 185 px.
void Place(QWidget* widget, QRect design, Anchors anchors, int dx, int dy)
{
    switch (anchors) {
    case Anchors::LeftTopRight:
        design.setWidth(design.width() + dx);
        break;
    case Anchors::TopRight:
        design.translate(dx, 0);
        break;
    case Anchors::All:
        design.setWidth(design.width() + dx);
        design.setHeight(design.height() + dy);
        break;
    }
    widget->setGeometry(design);
}

} // namespace

TForm1::TForm1(Dialogs& dialogs, HostLookup& lookup, Clipboard& clipboard, QWidget* parent)
    : QWidget(parent), UserDialogs(dialogs), Lookup(lookup), SystemClipboard(clipboard)
{
    // FormCreate: the hint timing comes first; Sort starts as SortState's defaults.
    HintStyle::Install();

    setObjectName(QStringLiteral("TForm1"));
    setWindowTitle(QString::fromLatin1(kCaption));
    setMinimumSize(kClientWidth, kClientHeight);
    resize(kClientWidth, kClientHeight);

    // The order matters: CreateMenus parents PopupMenu2 to lvSvrList, and PlaceControls needs
    // every control to exist.
    CreateControls();
    CreateMenus();
    PlaceControls();

    FormCreateSettings();

    // Where the commands could not be added to the system menu, the window menu's items are shown;
    // contextMenuEvent opens that menu only then.
    if (!AppendSystemMenuCommands(this, StayOnTopCaption, ContactInfoCaption)) {
        StayOnTopItem->setVisible(true);
        ContactInfoItem->setVisible(true);
    }

    // Start-up order: the main window, then the error log window; the
    // predefined paths window waits for its first use.
    CreateClipboardWindow();
}

TForm1::~TForm1()
{
    // FormDestroy runs while every control and the list are still there.
    FormDestroy();
    // The hint filter, the view and the model go before the widgets and the
    // list they use.
    delete hints_;
    hints_ = nullptr;
    // Deleting the view also deletes PopupMenu2, its child.
    delete lvSvrList;
    lvSvrList = nullptr;
    delete model_;
    model_ = nullptr;
}

void TForm1::CreateControls()
{
    edAddr = new QLineEdit(this);
    edAddr->setObjectName(QStringLiteral("edAddr"));
    SetHint(edAddr, QString::fromLatin1(kEntryHint));
    // Enter in the address field acts as the add button.
    connect(edAddr, &QLineEdit::returnPressed, this, &TForm1::rxsbAddClick);

    // Makes one speed button with its picture, enabled state, Tag and hint; the hint text also
    // gives the accessible name and description through LongHint and ShortHint.
    const auto button = [this](const char* name, SpeedButton::Kind kind, Picture picture, const char* hint, bool enabled,
                               int tag = 0) {
        auto* b = new SpeedButton(kind, this);
        b->setObjectName(QString::fromLatin1(name));
        b->setIcon(ButtonPicture(picture));
        b->setEnabled(enabled);
        b->Tag = tag;
        const QString text = QString::fromLatin1(hint);
        SetHint(b, text);
        b->setAccessibleName(LongHint(text));
        b->setAccessibleDescription(ShortHint(text));
        return b;
    };
    using Kind = SpeedButton::Kind;
    rxsbAdd = button("rxsbAdd", Kind::Plain, Picture::Add, "add server address", true);
    // Sub repeats while held, so it is wired to both clicked and repeated below; it starts
    // disabled, as do clear, copy and save.
    rxsbSub = button("rxsbSub", Kind::Repeat, Picture::Sub, "sub server address", false);
    rxsbClrAll = button("rxsbClrAll", Kind::Plain, Picture::ClrAll, "clear server address list", false);
    rxsbCopy = button("rxsbCopy", Kind::Plain, Picture::Copy, kCopyHint, false);
    rxsbPaste = button("rxsbPaste", Kind::Plain, Picture::Paste, kPasteHint, true);
    rxsbLoad = button("rxsbLoad", Kind::DropDown, Picture::Load, "load server addresses from \"ServerBrowser.vdf\" file", true, 1);
    rxsbSave = button("rxsbSave", Kind::DropDown, Picture::Save, "export server addresses as \"ServerBrowser.vdf\" file", false, 2);
    rxsbBackup = button("rxsbBackup", Kind::DropDown, Picture::Backup, "backup \"ServerBrowser.vdf\" file (zip)", true, 1);
    rxsbRestore = button("rxsbRestore", Kind::DropDown, Picture::Restore, "restore \"ServerBrowser.vdf\" (unzip)", true, 2);
    rxsbErrorLog = button("rxsbErrorLog", Kind::Plain, Picture::ErrorLog, "show pasting error log", true);
    rxsbPreDirs = button("rxsbPreDirs", Kind::Plain, Picture::PreDirs, "predefined paths", true);

    connect(rxsbAdd, &QToolButton::clicked, this, &TForm1::rxsbAddClick);
    connect(rxsbSub, &QToolButton::clicked, this, &TForm1::rxsbSubClick);
    connect(rxsbSub, &SpeedButton::repeated, this, &TForm1::rxsbSubClick);
    connect(rxsbClrAll, &QToolButton::clicked, this, &TForm1::rxsbClrAllClick);
    connect(rxsbCopy, &QToolButton::clicked, this, &TForm1::rxsbCopyClick);
    connect(rxsbPaste, &QToolButton::clicked, this, &TForm1::rxsbPasteClick);
    connect(rxsbErrorLog, &QToolButton::clicked, this, &TForm1::rxsbErrorLogClick);
    connect(rxsbPreDirs, &QToolButton::clicked, this, &TForm1::rxsbPreDirsClick);
    // The four drop-down buttons never click; each press goes to OpenDirectoryMenu, along with
    // whether it was the left button.
    for (SpeedButton* b : {rxsbLoad, rxsbSave, rxsbBackup, rxsbRestore})
        connect(b, &SpeedButton::dropDownPressed, this, [this, b](bool left) { OpenDirectoryMenu(b, left); });

    Bevel1 = new Bevel(this);
    Bevel2 = new Bevel(this);
    Bevel3 = new Bevel(this);
    Bevel1->setObjectName(QStringLiteral("Bevel1"));
    Bevel2->setObjectName(QStringLiteral("Bevel2"));
    Bevel3->setObjectName(QStringLiteral("Bevel3"));

    // The model exists before the view, which takes it in its constructor; both share List, and
    // the model takes Sort read-only.
    model_ = new ServerListModel(List, Sort, this);
    lvSvrList = new ServerListView(List, model_, this);
    lvSvrList->setObjectName(QStringLiteral("lvSvrList"));
    SetHint(lvSvrList, QStringLiteral("right click for popup menu"), false);
    connect(lvSvrList, &ServerListView::deletePressed, this, &TForm1::rxsbSubClick);
    connect(lvSvrList->header(), &QHeaderView::sectionClicked, this, &TForm1::lvSvrListColumnClick);
    // The position comes in viewport coordinates, so it is mapped from the viewport and not from
    // the view.
    connect(lvSvrList, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& pos) { PopupMenu2->popup(lvSvrList->viewport()->mapToGlobal(pos)); });

    StatusBar = new QStatusBar(this);
    StatusBar->setObjectName(QStringLiteral("StatusBar"));
    StatusBar->setSizeGripEnabled(true);
    // The count panel starts at zero rows and keeps a fixed width, while the message panel takes
    // the stretch.
    StatusPanel0 = new QLabel(QStringLiteral(" addr # : 0"), StatusBar);
    StatusPanel0->setObjectName(QStringLiteral("StatusPanel0"));
    StatusPanel0->setFixedWidth(kCountPanelWidth);
    StatusPanel1 = new QLabel(StatusBar);
    StatusPanel1->setObjectName(QStringLiteral("StatusPanel1"));
    StatusPanel1->setMinimumWidth(1);
    for (QLabel* panel : {StatusPanel0, StatusPanel1}) {
        panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        panel->setContentsMargins(2, 0, 2, 0);
        panel->setTextFormat(Qt::PlainText);
    }
    StatusBar->addWidget(StatusPanel0);
    StatusBar->addWidget(StatusPanel1, 1);

    setTabOrder(edAddr, lvSvrList);
    edAddr->setFocus(Qt::OtherFocusReason);

    // Only seven buttons go to WidgetControls; backup, restore, error log and predefined paths are
    // not among them.
    controls_ = std::make_unique<WidgetControls>(
        edAddr, StatusPanel0, std::array<QToolButton*, 7>{rxsbAdd, rxsbSub, rxsbClrAll, rxsbCopy, rxsbPaste, rxsbLoad, rxsbSave});
}

void TForm1::CreateMenus()
{
    // The hint filter comes first, because each menu below registers with it.
    hints_ = new HintFilter([this](const QString& hint) { ApplicationEventsHint(hint); }, this);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    hints_->WatchMenu(PopupMenu1);

    PopupMenu2 = new QMenu(lvSvrList);
    PopupMenu2->setObjectName(QStringLiteral("PopupMenu2"));
    // Each popup item keeps a number in its data; copy items 2 and 3 share one handler, which is
    // told which action fired.
    const auto item = [this](const char* name, const char* caption, int tag) {
        QAction* action = PopupMenu2->addAction(QString::fromLatin1(caption));
        action->setObjectName(QString::fromLatin1(name));
        action->setData(tag);
        return action;
    };
    pmiCopy1 = item("pmiCopy1", "1- copy all selected (2,3)", 0);
    pmiCopy2 = item("pmiCopy2", "2- copy selected server ip(s)", 2);
    pmiCopy3 = item("pmiCopy3", "3- copy selected server name(s)", 3);
    N1 = PopupMenu2->addSeparator();
    N1->setObjectName(QStringLiteral("N1"));
    pmiCSN = item("pmiCSN", "change server name(s)", 0);
    connect(PopupMenu2, &QMenu::aboutToShow, this, &TForm1::PopupMenu2Popup);
    connect(pmiCopy1, &QAction::triggered, this, &TForm1::pmiCopy1Click);
    connect(pmiCopy2, &QAction::triggered, this, [this] { pmiCopy23Click(pmiCopy2); });
    connect(pmiCopy3, &QAction::triggered, this, [this] { pmiCopy23Click(pmiCopy3); });
    connect(pmiCSN, &QAction::triggered, this, &TForm1::pmiCSNClick);
    hints_->WatchMenu(PopupMenu2);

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
        // Each command's number travels in the action's data to ApplicationEventsMessage, the same
        // handler that nativeEvent uses for the system menu.
        connect(action, &QAction::triggered, this, [this, action] { ApplicationEventsMessage(action->data().toInt()); });
    }
    hints_->WatchMenu(WindowMenu);
}

void TForm1::PlaceControls()
{
    // Growth of the window over the design client size; it is zero at the design size, so every
    // control then sits at its design rectangle.
    const int dx = width() - kClientWidth;
    const int dy = height() - kClientHeight;
    const auto top = [&](QWidget* w, int left, int width = kButtonSize) {
        Place(w, QRect(left, 4, width, kButtonSize), Anchors::TopRight, dx, dy);
    };
    Place(edAddr, QRect(4, 4, 145, 21), Anchors::LeftTopRight, dx, dy);
    top(rxsbAdd, 156);
    top(rxsbSub, 180);
    top(rxsbClrAll, 204);
    top(Bevel1, 230, 5);
    top(rxsbCopy, 236);
    top(rxsbPaste, 260);
    top(Bevel2, 286, 5);
    top(rxsbLoad, 292);
    top(rxsbSave, 316);
    top(rxsbBackup, 340);
    top(rxsbRestore, 364);
    top(Bevel3, 390, 5);
    top(rxsbErrorLog, 396);
    top(rxsbPreDirs, 420);
    Place(lvSvrList, QRect(4, 32, 438, 221), Anchors::All, dx, dy);
    // The status bar is placed by hand across the full width at the bottom, outside the anchor
    // rule.
    StatusBar->setGeometry(0, height() - kStatusBarHeight, width(), kStatusBarHeight);
    // As in the design, the status bar covers the list's lowest pixels.
    StatusBar->raise();
}

void TForm1::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    PlaceControls();
}

void TForm1::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Only the first show restores placement and centres; later shows, such as after a hide, leave
    // the position alone.
    if (shown_)
        return;
    shown_ = true;
    RestorePlacement();
    if (CentreOnFirstShow) {
        if (const QScreen* screen = this->screen()) {
            const QRect area = screen->availableGeometry();
            // The frame size includes the title bar. Example: an available area at (0, 0) of 1920
            // × 1040 has centre (959, 519), so a 460 × 300 frame moves to (729, 369).
            const QSize outer = frameGeometry().size();
            move(area.center() - QPoint(outer.width() / 2, outer.height() / 2));
        }
    }
}

void TForm1::closeEvent(QCloseEvent* event)
{
    // A lookup wait is on the stack: close once it has ended.
    if (Busy()) {
        closePending_ = true;
        event->ignore();
        return;
    }
    // allowed starts true, and only FormClose's result changes it.
    bool allowed = true;
    RunGuarded([&] { allowed = FormClose(); });
    if (allowed)
        event->accept();
    else
        event->ignore();
}

void TForm1::contextMenuEvent(QContextMenuEvent* event)
{
    // With the system menu in use, the window menu is never shown here.
    if (!StayOnTopItem->isVisible())
        return QWidget::contextMenuEvent(event);
    QWidget* child = childAt(event->pos());
    // The background is empty space, the status bar and its panels, or a bevel; other children
    // keep their own context menus.
    const bool background = !child || child == StatusBar || StatusBar->isAncestorOf(child) || qobject_cast<Bevel*>(child);
    if (!background)
        return QWidget::contextMenuEvent(event);
    // The check mark is refreshed from StayOnTop each time the menu opens.
    StayOnTopItem->setChecked(StayOnTop);
    WindowMenu->popup(event->globalPos());
    event->accept();
}

bool TForm1::nativeEvent(const QByteArray& eventType, void* message, qintptr* result)
{
    // The message goes on to the window's own handling either way.
    if (const int command = SystemMenuCommand(eventType, message))
        ApplicationEventsMessage(command);
    return QWidget::nativeEvent(eventType, message, result);
}

void TForm1::OpenDirectoryMenu(SpeedButton* button, bool left)
{
    // rxsbMouseDown runs for every mouse button and state; the menu then opens only for the left
    // button on an enabled button with items.
    RunGuarded([&] { rxsbMouseDown(button); });
    if (!left || !button->isEnabled() || PopupMenu1->isEmpty())
        return;
    // The menu opens below the button, one pixel left of its edge.
    PopupMenu1->popup(button->mapToGlobal(QPoint(-1, button->height())));
}

bool TForm1::Busy() const
{
    // Busy is read from the add button, so whatever disables that button also makes closeEvent
    // wait.
    return !rxsbAdd->isEnabled();
}

MainControls& TForm1::Controls()
{
    // Valid only after CreateControls has made controls_.
    return *controls_;
}

} // namespace quornel::ui
