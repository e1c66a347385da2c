/*
 * Lists the servers that one Steam account's favourites history holds for the game. Refresh keeps
 * only the accounts whose file exists, fills the account box and shows the first of them.
 * ShowAccount reads that account's history into played_ and builds one tree row per entry in the
 * same order, so row i is played_[i]. AddSelected maps the selected rows back to played_, passes
 * them to AddPlayedServers and reports the count through showHint_. Both the reading and the
 * adding run inside guard_.
 */
#include "ui/files/RecentlyPlayedWindow.h"

#include "ui/qt/QtText.h"

#include <QComboBox>
#include <QDateTime>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <chrono>
#include <utility>

namespace quornel::ui {

RecentlyPlayedWindow::RecentlyPlayedWindow(EditSession& session, Guard guard, AppIdFn appid, ShowHintFn showHint, QWidget* parent)
    : QDialog(parent), session_(session), guard_(std::move(guard)), appid_(std::move(appid)), showHint_(std::move(showHint))
{
    setObjectName(QStringLiteral("RecentlyPlayedWindow"));
    setWindowTitle(tr("Recently played"));
    auto* layout = new QVBoxLayout(this);
    accountBox_ = new QComboBox(this);
    accountBox_->setObjectName(QStringLiteral("accountBox"));
    layout->addWidget(accountBox_);
    emptyLabel_ = new QLabel(this);
    emptyLabel_->setObjectName(QStringLiteral("emptyLabel"));
    emptyLabel_->setWordWrap(true);
    layout->addWidget(emptyLabel_);
    playedList_ = new QTreeWidget(this);
    playedList_->setObjectName(QStringLiteral("playedList"));
    playedList_->setRootIsDecorated(false);
    playedList_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    playedList_->setHeaderLabels({tr("last played"), tr("address"), tr("name")});
    layout->addWidget(playedList_);
    auto* row = new QHBoxLayout;
    addButton_ = new QPushButton(tr("add to favourites"), this);
    addButton_->setObjectName(QStringLiteral("addButton"));
    row->addStretch();
    row->addWidget(addButton_);
    layout->addLayout(row);
    connect(addButton_, &QPushButton::clicked, this, &RecentlyPlayedWindow::AddSelected);
    // The add button is usable only while rows are selected.
    connect(playedList_, &QTreeWidget::itemSelectionChanged, this, [this] { addButton_->setEnabled(!playedList_->selectedItems().isEmpty()); });
    // Picking another account reads its file again.
    connect(accountBox_, &QComboBox::currentIndexChanged, this, &RecentlyPlayedWindow::ShowAccount);
    resize(520, 320);
}

void RecentlyPlayedWindow::Refresh(const std::vector<SteamAccountFile>& accounts)
{
    accounts_.clear();
    for (const SteamAccountFile& account : accounts) {
        // Accounts without a file are dropped, so index i of the account box is accounts_[i].
        if (account.exists)
            accounts_.push_back(account);
    }
    // Without the blocker, clear and each addItem would fire currentIndexChanged and rebuild the
    // list each time; ShowAccount runs once below instead.
    const QSignalBlocker blocker(accountBox_);
    accountBox_->clear();
    for (const SteamAccountFile& account : accounts_)
        accountBox_->addItem(tr("Steam account %1").arg(ToQt(account.account)));
    // With one account or none there is nothing to choose.
    accountBox_->setVisible(accounts_.size() > 1);
    // -1 leaves the list empty and the label names the missing account.
    ShowAccount(accounts_.empty() ? -1 : 0);
}

void RecentlyPlayedWindow::ShowAccount(int index)
{
    playedList_->clear();
    // If the read throws, the assignment never happens and played_ stays empty.
    played_.clear();
    if (index >= 0 && index < static_cast<int>(accounts_.size())) {
        guard_([&] { played_ = ReadPlayedServers(accounts_[static_cast<size_t>(index)].favoritesPath, appid_()); });
    }
    const QLocale locale;
    for (const PlayedServer& server : played_) {
        QString when;
        if (server.lastPlayed) {
            // Whole seconds since the epoch, shown as local time in the locale's short format;
            // without lastPlayed the column stays empty.
            const auto secs = std::chrono::duration_cast<std::chrono::seconds>(server.lastPlayed->time_since_epoch()).count();
            when = locale.toString(QDateTime::fromSecsSinceEpoch(secs).toLocalTime(), QLocale::ShortFormat);
        }
        playedList_->addTopLevelItem(new QTreeWidgetItem({when, ToQt(server.address), ToQt(server.name)}));
    }
    playedList_->header()->resizeSections(QHeaderView::ResizeToContents);
    emptyLabel_->setText(accounts_.empty() ? tr("No Steam account with a favourites file was found.")
                                           : tr("Steam remembers no server of this game as played."));
    // The label shows only when there is no row, with a text that depends on whether any account
    // was found.
    emptyLabel_->setVisible(played_.empty());
    // The new rows start unselected.
    addButton_->setEnabled(false);
}

void RecentlyPlayedWindow::AddSelected()
{
    // Nothing is added while the session is busy.
    if (session_.Busy())
        return;
    std::vector<PlayedServer> chosen;
    for (int i = 0; i < playedList_->topLevelItemCount(); ++i) {
        // Row i stands for played_[i]; the size test keeps a row with no entry out.
        if (playedList_->topLevelItem(i)->isSelected() && static_cast<size_t>(i) < played_.size())
            chosen.push_back(played_[static_cast<size_t>(i)]);
    }
    guard_([&] {
        const size_t added = AddPlayedServers(session_, chosen);
        // %n picks the plural form for the number actually added.
        showHint_(tr("added %n server(s) from the recently played", nullptr, static_cast<int>(added)));
    });
}

} // namespace quornel::ui
