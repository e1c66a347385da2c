/*
 * Wires the server status query into the main window: a StatusController over the session's list
 * reports start, progress, changed results and the end, and each signal updates the model's status
 * columns and the hint label. CreateStatusCommands runs once, after model_, serverListView,
 * hintLabel and listMenu exist. The menu actions and shortcuts call the methods below, which read
 * status_->Results().
 */
#include "ui/MainWindow.h"

#include "common/Errors.h"
#include "status/StatusList.h"
#include "ui/ServerListView.h"
#include "ui/StatusController.h"

#include <QAction>
#include <QHeaderView>
#include <QScreen>
#include <algorithm>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QPalette>
#include <QShortcut>

// The live status of the servers: the query, its columns and what the list
// menu does with the answers.

namespace quornel::ui {

void MainWindow::CreateStatusCommands()
{
    status_ = new StatusController(session_.List(), this);
    connect(status_, &StatusController::started, this, [this](int total) {
        // Before ShowStatus first inserts the status columns, the model's column count equals
        // ColumnPing, so only the first start sees firstQuery true.
        const bool firstQuery = model_->columnCount() == ColumnPing;
        model_->ShowStatus(&status_->Results(), palette().color(QPalette::Disabled, QPalette::Text));
        if (firstQuery) {
            // The new columns widen the window rather than squeeze the names.
            const QHeaderView* head = serverListView->header();
            const int added = head->sectionSize(ColumnPing) + head->sectionSize(ColumnPlayers) + head->sectionSize(ColumnMap);
            // Growth is capped by the free room on the screen: 300 pixels of new columns with 120
            // free widen the window by 120; a window already wider than the work area grows by 0,
            // and without a screen it grows by the full amount.
            const int room = screen() ? screen()->availableGeometry().width() - frameGeometry().width() : added;
            resize(width() + std::clamp(room, 0, added), height());
        }
        hintLabel->setText(QStringLiteral("querying 0 of %1 servers").arg(total));
    });
    connect(status_, &StatusController::progress, this, [this](int finished, int total) {
        // Progress arriving once the query is no longer running is not written to the label.
        if (status_->Running())
            hintLabel->setText(QStringLiteral("querying %1 of %2 servers").arg(finished).arg(total));
    });
    connect(status_, &StatusController::resultsChanged, model_, &ServerListModel::StatusChanged);
    // An error is thrown as a QuornelError inside RunGuarded, so it is reported like the other
    // commands' failures, and the answered count is skipped.
    connect(status_, &StatusController::finished, this, [this](const QString& error) {
        model_->StatusChanged();
        if (!error.isEmpty()) {
            const std::string message = error.toStdString();
            RunGuarded([&message] { throw QuornelError(message); });
            return;
        }
        // Counts results in the Answered state against all results, e.g. "7 of 10 servers
        // answered".
        size_t answered = 0;
        status_->Results().ForEach([&answered](std::string_view, const status::ServerStatus& s) {
            answered += s.state == status::ServerState::Answered ? 1 : 0;
        });
        hintLabel->setText(QStringLiteral("%1 of %2 servers answered").arg(answered).arg(status_->Results().size()));
    });

    auto* query = new QShortcut(QKeySequence(Qt::Key_F5), this);
    connect(query, &QShortcut::activated, this, &MainWindow::QueryServers);
    auto* stop = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(stop, &QShortcut::activated, this, &MainWindow::StopQuery);

    listMenu->addSeparator();
    queryAction = listMenu->addAction(QStringLiteral("query servers"));
    queryAction->setObjectName(QStringLiteral("queryAction"));
    queryAction->setShortcut(QKeySequence(Qt::Key_F5));
    selectSilentAction = listMenu->addAction(QStringLiteral("select servers that did not answer"));
    selectSilentAction->setObjectName(QStringLiteral("selectSilentAction"));
    takeNamesAction = listMenu->addAction(QStringLiteral("take names from the servers"));
    takeNamesAction->setObjectName(QStringLiteral("takeNamesAction"));
    connect(queryAction, &QAction::triggered, this, &MainWindow::QueryServers);
    connect(selectSilentAction, &QAction::triggered, this, &MainWindow::SelectSilentServers);
    connect(takeNamesAction, &QAction::triggered, this, &MainWindow::TakeServerNames);
    // Item states are worked out each time the menu opens: querying needs a non-empty list and no
    // running query; the other two need results, and taking names needs a selection.
    connect(listMenu, &QMenu::aboutToShow, this, [this] {
        queryAction->setEnabled(!session_.List().empty() && !status_->Running());
        selectSilentAction->setEnabled(status_->HasResults() && !session_.List().empty());
        takeNamesAction->setEnabled(status_->HasResults() && session_.List().SelectedCount() > 0);
    });
}

void MainWindow::QueryServers()
{
    RunGuarded([this] { status_->Start(); });
}

void MainWindow::StopQuery()
{
    status_->Stop();
}

void MainWindow::SelectSilentServers()
{
    RunGuarded([this] { status::SelectSilentRows(session_.List(), status_->Results()); });
}

void MainWindow::TakeServerNames()
{
    RunGuarded([this] { status::TakeServerNames(session_.List(), status_->Results(), true); });
}

void MainWindow::SortByStatus(int column)
{
    // Without results there is nothing to sort by, so the header click does nothing.
    if (!status_->HasResults())
        return;
    // Again on the same column: the other direction.
    statusSort_.ascending = statusSort_.column == column ? !statusSort_.ascending : true;
    statusSort_.column = column;
    // Any column other than ColumnPing or ColumnPlayers sorts by map.
    const status::StatusKey key = column == ColumnPing      ? status::StatusKey::Ping
                                  : column == ColumnPlayers ? status::StatusKey::Players
                                                            : status::StatusKey::Map;
    const std::vector<uint32_t> order = status::StatusOrder(session_.List(), status_->Results(), key, statusSort_.ascending);
    {
        // The rows keep this order until the user sorts again: rows added
        // later go to the end.
        ServerList& list = session_.List();
        // Permute, the cleared SortState and NumberLines all happen inside one ChangeScope of the
        // list, which ends before the model is told the status sort.
        const ServerList::ChangeScope scope(list);
        list.Permute(order);
        // The list's own sort state is reset because the rows no longer follow it.
        session_.Sort() = SortState{};
        list.NumberLines();
    }
    // First click on a column sorts ascending; clicking ping twice gives descending.
    model_->SetStatusSort(statusSort_);
}

} // namespace quornel::ui
