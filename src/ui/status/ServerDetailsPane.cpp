#include "ui/status/ServerDetailsPane.h"

#include "status/StatusResults.h"
#include "ui/list/ServerListModel.h"
#include "ui/qt/QtText.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <cmath>
#include <exception>
#include <utility>

namespace quornel::ui {

namespace {

// Sorts by the number kept in Qt::UserRole where the column has one, else by text.
class SortableItem final : public QTreeWidgetItem {
public:
    explicit SortableItem(const QStringList& texts) : QTreeWidgetItem(texts) {}
    bool operator<(const QTreeWidgetItem& other) const override
    {
        const int column = treeWidget() ? treeWidget()->sortColumn() : 0;
        const QVariant a = data(column, Qt::UserRole);
        const QVariant b = other.data(column, Qt::UserRole);
        if (a.isValid() && b.isValid())
            return a.toDouble() < b.toDouble();
        return text(column).localeAwareCompare(other.text(column)) < 0;
    }
};

// "1:02:03" or "2:03".
QString Duration(float seconds)
{
    const long total = std::isfinite(seconds) && seconds > 0 ? std::lround(seconds) : 0;
    const long h = total / 3600, m = total / 60 % 60, s = total % 60;
    if (h > 0)
        return QStringLiteral("%1:%2:%3").arg(h).arg(m, 2, 10, QLatin1Char('0')).arg(s, 2, 10, QLatin1Char('0'));
    return QStringLiteral("%1:%2").arg(m).arg(s, 2, 10, QLatin1Char('0'));
}

QTreeWidget* Table(const QStringList& headers, bool sortable, QWidget* parent)
{
    auto* table = new QTreeWidget(parent);
    table->setHeaderLabels(headers);
    table->setRootIsDecorated(false);
    table->setUniformRowHeights(true);
    table->setSelectionMode(QAbstractItemView::ExtendedSelection);
    table->setSortingEnabled(sortable);
    if (sortable)
        table->sortByColumn(-1, Qt::AscendingOrder); // in the server's order until a header is clicked
    table->header()->setStretchLastSection(true);
    return table;
}

QString Optional(bool present, const QString& text)
{
    //: A detail the server's answer did not carry.
    return present ? text : ServerDetailsPane::tr("not sent");
}

} // namespace

ServerDetailsPane::ServerDetailsPane(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("serverDetailsPane"));
    title_ = new QLabel(this);
    title_->setObjectName(QStringLiteral("detailsTitle"));
    title_->setTextFormat(Qt::PlainText);
    state_ = new QLabel(this);
    state_->setObjectName(QStringLiteral("detailsState"));
    state_->setTextFormat(Qt::PlainText);
    refreshButton_ = new QPushButton(this);
    refreshButton_->setObjectName(QStringLiteral("detailsRefresh"));
    auto* close = new QToolButton(this);
    close->setObjectName(QStringLiteral("detailsClose"));
    close->setText(QStringLiteral("x"));
    close->setAutoRaise(true);
    closeButton_ = close;
    connect(refreshButton_, &QPushButton::clicked, this, &ServerDetailsPane::Refresh);
    connect(close, &QToolButton::clicked, this, &ServerDetailsPane::closeRequested);

    tabs_ = new QTabWidget(this);
    tabs_->setObjectName(QStringLiteral("detailsTabs"));
    fields_ = Table({QString(), QString()}, false, tabs_);
    fields_->setObjectName(QStringLiteral("detailsFields"));
    players_ = Table({QString(), QString(), QString()}, true, tabs_);
    players_->setObjectName(QStringLiteral("detailsPlayers"));
    // The names take the room; score and time are narrow numbers.
    players_->header()->setStretchLastSection(false);
    players_->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    players_->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    players_->header()->setSectionResizeMode(2, QHeaderView::ResizeToContents);
    rules_ = Table({QString(), QString()}, true, tabs_);
    rules_->setObjectName(QStringLiteral("detailsRules"));
    rules_->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    tabs_->addTab(fields_, QString());
    tabs_->addTab(players_, QString());
    tabs_->addTab(rules_, QString());

    auto* top = new QHBoxLayout;
    top->setContentsMargins(0, 0, 0, 0);
    top->addWidget(title_);
    top->addWidget(state_, 1);
    top->addWidget(refreshButton_);
    top->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 4, 0, 4);
    layout->setSpacing(2);
    layout->addLayout(top);
    layout->addWidget(tabs_, 1);

    query_ = new BackgroundQuery(this);
    connect(query_, &BackgroundQuery::finished, this, &ServerDetailsPane::Finish);
    timer_ = new QTimer(this);
    timer_->setInterval(kRefreshMs);
    connect(timer_, &QTimer::timeout, this, &ServerDetailsPane::Refresh);
    Retranslate();
}

void ServerDetailsPane::Retranslate()
{
    //: A button: ask the server again.
    refreshButton_->setText(tr("refresh"));
    refreshButton_->setStatusTip(tr("ask the server again (the pane also asks every few seconds while it is open)"));
    closeButton_->setStatusTip(tr("hide the server details (Ctrl+I)"));
    fields_->setHeaderLabels({tr("Field"), tr("Value")});
    //: Headers of the players tab: a player's name, frags, and time on the server.
    players_->setHeaderLabels({tr("Name"), tr("Score"), tr("Time")});
    //: Headers of the rules tab: a server setting's name (a cvar) and its value.
    rules_->setHeaderLabels({tr("Key"), tr("Value")});
    //: A tab of the details pane: what the server says of itself.
    tabs_->setTabText(0, tr("server"));
    if (shown_ && !address_.empty()) {
        const status::Outcome outcome = *shown_;
        ShowOutcome(outcome);
    }
    else if (!query_->Running())
        ClearDetails(address_.empty() ? tr("select a server in the list") : QString());
    else
        ClearDetails(tr("asking the server ..."));
}

void ServerDetailsPane::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        Retranslate();
}

void ServerDetailsPane::SetRefreshInterval(int ms)
{
    timer_->setInterval(ms);
}

void ServerDetailsPane::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    timer_->start();
    Refresh();
}

void ServerDetailsPane::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    timer_->stop();
    // A hidden pane asks nothing: what is under way ends.
    query_->Stop();
}

void ServerDetailsPane::ShowServer(const std::string& address)
{
    if (address == address_)
        return;
    address_ = address;
    shown_.reset();
    title_->setText(address_.empty() ? QString() : ToQt(address_) + QLatin1Char(':'));
    ClearDetails(address_.empty() ? tr("select a server in the list") : QString());
    if (query_->Running())
        query_->Stop(); // its answer is for the server shown before; Finish asks the new one
    else
        Refresh();
}

void ServerDetailsPane::Refresh()
{
    if (address_.empty() || !isVisible() || query_->Running())
        return;
    Start();
}

void ServerDetailsPane::Start()
{
    status::QueryOptions options;
    options.players = true;
    options.rules = true;
    query_->Start({address_}, options);
    asking_ = address_;
    state_->setText(tr("asking the server ..."));
    refreshButton_->setEnabled(false);
    timer_->stop(); // the next round counts from this one's end
}

void ServerDetailsPane::Finish(const std::vector<BackgroundQuery::Answer>& answers, const QString& error, bool stopped)
{
    refreshButton_->setEnabled(true);
    if (isVisible())
        timer_->start();
    if (asking_ != address_) {
        // Another server was chosen meanwhile.
        Refresh();
        return;
    }
    if (!error.isEmpty())
        state_->setText(error);
    else if (!answers.empty())
        ShowOutcome(answers.front().outcome);
    else if (stopped)
        return; // hidden meanwhile: the last answer stays
    emit updated();
}

void ServerDetailsPane::ClearDetails(const QString& state)
{
    state_->setText(state);
    fields_->clear();
    players_->clear();
    rules_->clear();
    //: A tab of the details pane: the list of players on the server.
    tabs_->setTabText(1, tr("players"));
    //: A tab of the details pane: the server's settings (cvars).
    tabs_->setTabText(2, tr("rules"));
}

void ServerDetailsPane::ShowOutcome(const status::Outcome& outcome)
{
    shown_ = outcome;
    const status::ServerStatus status = status::StatusFromOutcome(outcome);
    if (status.state != status::ServerState::Answered) {
        ClearDetails(status.state == status::ServerState::NoAnswer
                         ? tr("no answer")
                         : tr("not queried: %1").arg(NotQueriedText(status.reason)));
        return;
    }
    state_->setText(status.PingKnown() ? tr("answered, ping %1 ms").arg(status.pingMs) : tr("answered, ping ?"));

    // The rows keep their place, so that a refresh does not jump.
    fields_->clear();
    const auto field = [this](const QString& name, const QString& value) {
        fields_->addTopLevelItem(new QTreeWidgetItem(QStringList{name, value}));
    };
    if (!status.detailsRead) {
        //: A field of the server's answer: the server's name.
        field(tr("name"), tr("? (the answer could not be read)"));
    } else {
        const status::ServerInfo& info = outcome.info;
        const QString folder = info.folder.empty() ? QString() : QStringLiteral(" (%1)").arg(ToQt(info.folder));
        field(tr("name"), ToQt(info.name));
        field(tr("map"), ToQt(info.map));
        field(tr("game"), ToQt(info.game) + folder);
        //: A field of the server's answer: players on the server out of its slots.
        field(tr("players"), PlayersText(status));
        //: A field of the server's answer: whether joining asks for a password.
        field(tr("password"), info.password ? tr("yes") : tr("no"));
        //: A field of the server's answer: Valve Anti-Cheat.
        field(tr("VAC"), info.vac ? tr("secured") : tr("not secured"));
        field(tr("game port"), Optional(info.gamePort.has_value(), QString::number(info.gamePort.value_or(0))));
        field(tr("SteamID"), Optional(info.steamId.has_value(), QString::number(info.steamId.value_or(0))));
        //: A field of the server's answer: its keywords (sv_tags).
        field(tr("tags"), info.keywords.empty() ? tr("none") : ToQt(info.keywords));
        //: %1 is the SourceTV's name, %2 its port.
        field(tr("SourceTV"), info.tvPort ? tr("%1 on port %2").arg(ToQt(info.tvName)).arg(*info.tvPort) : tr("none"));
        field(tr("game id"), Optional(info.gameId.has_value(), QString::number(info.gameId.value_or(0))));
    }
    fields_->resizeColumnToContents(0);

    players_->setSortingEnabled(false);
    players_->clear();
    if (outcome.players) {
        for (const status::PlayerInfo& p : *outcome.players) {
            auto* item = new SortableItem({ToQt(p.name), QString::number(p.score), Duration(p.seconds)});
            item->setData(1, Qt::UserRole, p.score);
            item->setData(2, Qt::UserRole, static_cast<double>(p.seconds));
            item->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
            item->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
            players_->addTopLevelItem(item);
        }
    }
    players_->setSortingEnabled(true);
    tabs_->setTabText(1, outcome.players ? tr("players (%1)").arg(outcome.players->size()) : tr("players (no answer)"));

    rules_->setSortingEnabled(false);
    rules_->clear();
    if (outcome.rules) {
        for (const status::RuleInfo& r : *outcome.rules)
            rules_->addTopLevelItem(new SortableItem({ToQt(r.key), ToQt(r.value)}));
    }
    rules_->setSortingEnabled(true);
    tabs_->setTabText(2, outcome.rules ? tr("rules (%1)").arg(outcome.rules->size()) : tr("rules (no answer)"));
}

} // namespace quornel::ui
