/*
 * Keeps the watched servers and asks them again on a timer. ToggleRow adds or removes a watch,
 * using two input dialogs to add one. Each timeout of the QTimer calls AskNow, which starts a
 * BackgroundQuery over every watched address. RoundFinished passes each answer to the
 * WatchTracker, tells the notifier of each change and hands the status to the StatusController.
 * settings_ is the one list of watches that all of these read, and only one round runs at a time,
 * so a watch added during a round stops that round and its end starts the next.
 */
#include "ui/status/WatchController.h"

#include "common/Dialogs.h"
#include "list/EditSession.h"
#include "list/ServerList.h"
#include "ui/qt/QtText.h"
#include "ui/status/StatusController.h"

#include <QAction>
#include <QTimer>

#include <algorithm>
#include <utility>

namespace quornel::ui {

namespace {

QString Caption()
{
    // Shared by the action's text and both input dialogs' captions.
    return WatchController::tr("watch this server");
}

status::WatchRule RuleOf(const StoredWatch& watch)
{
    // Only the player count and the names go into the rule; RoundFinished matches the address
    // itself.
    return {watch.playersAtLeast, watch.playerNames};
}

} // namespace

WatchController::WatchController(EditSession& session, StatusController& status, Dialogs& dialogs, Guard guard, QObject* parent)
    : QObject(parent), session_(session), status_(status), dialogs_(dialogs), guard_(std::move(guard))
{
    watchAction_ = new QAction(this);
    watchAction_->setObjectName(QStringLiteral("watchAction"));
    // Checkable, so UpdateAction can show whether the selected row's server is watched.
    watchAction_->setCheckable(true);
    // Comes after the action is made, as Retranslate writes into it.
    Retranslate();
    query_ = new BackgroundQuery(this);
    connect(query_, &BackgroundQuery::finished, this, &WatchController::RoundFinished);
    timer_ = new QTimer(this);
    // The interval is in milliseconds: everySeconds 30 gives 30000.
    timer_->setInterval(settings_.everySeconds * 1000);
    connect(timer_, &QTimer::timeout, this, &WatchController::AskNow);
}

void WatchController::Retranslate()
{
    watchAction_->setText(Caption());
    watchAction_->setStatusTip(
        tr("ask this server again every half minute and tell me when it gets players, comes back, or a friend joins"));
}

void WatchController::Load(const WatchSettings& settings)
{
    settings_ = settings;
    // Changes are measured afresh, not against answers to the watches from before the load.
    tracker_.Clear();
    timer_->setInterval(settings_.everySeconds * 1000);
    // With no watches the timer stays off; ToggleRow starts it when the first watch is added.
    if (Watching()) {
        timer_->start();
        // Asks at once rather than waiting a whole interval.
        AskNow();
    }
}

void WatchController::SetIntervalMs(int ms)
{
    // Not stored: Load sets the interval again from settings_.everySeconds.
    timer_->setInterval(ms);
}

bool WatchController::Watched(std::string_view address) const
{
    // The address must match a stored one exactly, character for character.
    return std::any_of(settings_.watches.begin(), settings_.watches.end(),
                       [address](const StoredWatch& w) { return w.address == address; });
}

void WatchController::UpdateAction(std::optional<size_t> row)
{
    const ServerList& list = session_.List();
    // No row, or a row past the list's end, disables the action and unchecks it.
    const bool valid = row && *row < list.size();
    watchAction_->setEnabled(valid);
    watchAction_->setChecked(valid && Watched(list.Address(*row)));
}

void WatchController::ToggleRow(size_t row)
{
    guard_([this, row] {
        const ServerList& list = session_.List();
        if (row >= list.size())
            return;
        const std::string address(list.Address(row));
        // A watched server is dropped at once, with no dialog, and its tracker entry goes too, so
        // watching it again starts from nothing.
        if (Watched(address)) {
            std::erase_if(settings_.watches, [&address](const StoredWatch& w) { return w.address == address; });
            tracker_.Forget(address);
            Changed();
            return;
        }
        const std::optional<std::string> count = dialogs_.InputText(
            FromQt(Caption()), FromQt(tr("also tell me when it has at least this many players (empty: only when it gets players):")), "",
            3);
        // Cancelling either dialog adds no watch; what was typed in the first dialog is lost.
        if (!count)
            return;
        StoredWatch watch;
        watch.address = address;
        // Per the prompt, an empty answer means only when it gets players.
        watch.playersAtLeast = status::ParseWatchCount(*count);
        const std::optional<std::string> names =
            dialogs_.InputText(FromQt(Caption()), FromQt(tr("and when one of these players joins (names, separated by commas):")), "", 255);
        if (!names)
            return;
        watch.playerNames = status::ParseWatchNames(*names);
        settings_.watches.push_back(std::move(watch));
        // Emits watchesChanged before the first round starts, so the settings can be saved even if
        // that round fails.
        Changed();
        // The first round only sets where the watch starts from.
        if (!timer_->isActive())
            timer_->start();
        if (query_->Running())
            query_->Stop(); // it does not ask the new server; the round ends and the next asks all
        else
            AskNow();
    });
}

void WatchController::Changed()
{
    // Stopping the timer after the last watch is removed leaves no empty rounds.
    if (!Watching())
        timer_->stop();
    emit watchesChanged();
}

void WatchController::AskNow()
{
    // Returns early with no watches or while a round runs, so a timeout during a long round is
    // skipped, not queued.
    if (!Watching() || query_->Running())
        return;
    std::vector<std::string> addresses;
    status::QueryOptions options;
    for (const StoredWatch& watch : settings_.watches) {
        addresses.push_back(watch.address);
        // Player lists are asked for if any watch names players, for every server in the round.
        // With two watches, one naming players, both are asked for players.
        options.players = options.players || !watch.playerNames.empty();
    }
    query_->Start(addresses, options);
}

// An error drops the whole round. Otherwise the tracker compares each answer with its server's
// last one under the watch's rule, and the status reaches the status columns whether or not
// anything changed.
void WatchController::RoundFinished(const std::vector<BackgroundQuery::Answer>& answers, const QString& error, bool stopped)
{
    if (!error.isEmpty())
        return; // no socket this round; the next one tries again
    for (const BackgroundQuery::Answer& answer : answers) {
        const auto watch = std::find_if(settings_.watches.begin(), settings_.watches.end(),
                                        [&answer](const StoredWatch& w) { return w.address == answer.address; });
        // Also covers a server unwatched while the round was running.
        if (watch == settings_.watches.end())
            continue; // no longer watched
        const status::WatchRound round = status::RoundFromOutcome(answer.outcome);
        for (const status::WatchChange& change : tracker_.Take(answer.address, round, RuleOf(*watch)))
            Tell(answer.address, round.status, change);
        status_.TakeAnswer(answer.address, round.status);
    }
    // A round stopped for a new watch is followed by one that asks it too.
    if (stopped)
        AskNow();
}

void WatchController::Tell(const std::string& address, const status::ServerStatus& status, const status::WatchChange& change)
{
    // Changes are dropped, not kept, until SetNotifier is called.
    if (!notifier_)
        return;
    QString server = ToQt(address);
    // The server's read name, with the address in brackets, is used only when it answered and its
    // details were read; otherwise the address alone.
    if (status.state == status::ServerState::Answered && status.detailsRead && !status.name.empty())
        server = QStringLiteral("%1 (%2)").arg(ToQt(status.name), server);
    const QString detail = ToQt(change.detail);
    QString text;
    switch (change.event) {
    case status::WatchEvent::GotPlayers:
        text = tr("%1 has players: %2").arg(server, detail);
        break;
    case status::WatchEvent::ReachedPlayers:
        // The detail is the player count; toInt makes it the plural's number, so a detail of 12
        // reads "has reached 12 players".
        text = tr("%1 has reached %n players", "", detail.toInt()).arg(server);
        break;
    case status::WatchEvent::CameBack:
        text = tr("%1 answers again").arg(server);
        break;
    case status::WatchEvent::PlayerJoined:
        text = //: %1 is a player's name, %2 the server.
        tr("%1 is playing on %2").arg(detail, server);
        break;
    }
    notifier_->Notify(tr("Quornel: a watched server"), text);
}

} // namespace quornel::ui
