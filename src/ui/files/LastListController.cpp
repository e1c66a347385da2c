#include "ui/files/LastListController.h"

#include "common/Errors.h"
#include "ui/list/ServerListModel.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <chrono>
#include <climits>

namespace quornel::ui {

namespace {

QString Servers(size_t count)
{
    // English says "1 server" without a translation loaded, as it always has.
    if (count == 1)
        return LastListController::tr("1 server");
    return LastListController::tr("%Ln servers", "", static_cast<int>(std::min<size_t>(count, INT_MAX)));
}

} // namespace

LastListController::LastListController(EditSession& session, const QAbstractItemModel& model, QWidget& list,
                                       const std::string& fileName, Guard guard, ShowHintFn showHint, QObject* parent)
    : QObject(parent), session_(session), list_(list), listHint_(list.statusTip()), guard_(std::move(guard)),
      showHint_(std::move(showHint)),
      bringBack_(new QAction(this)), timer_(new QTimer(this))
{
    bringBack_->setObjectName(QStringLiteral("bringBackAction"));
    SetTexts();
    bringBack_->setVisible(false);
    connect(bringBack_, &QAction::triggered, this, &LastListController::BringBack);
    timer_->setSingleShot(true);
    connect(timer_, &QTimer::timeout, this, &LastListController::SaveIfDue);
    if (fileName.empty())
        return;
    keeper_.emplace(fileName);
    keptAtStart_ = KeptLastListSize(fileName);
    kept_ = keptAtStart_;
    // Rows that came, went or moved, and names changed in place; the
    // selection and the servers' status are no part of what is kept.
    connect(&model, &QAbstractItemModel::layoutChanged, this, &LastListController::Changed);
    connect(&model, &QAbstractItemModel::modelReset, this, &LastListController::Changed);
    connect(&model, &QAbstractItemModel::rowsInserted, this, &LastListController::Changed);
    connect(&model, &QAbstractItemModel::rowsRemoved, this, &LastListController::Changed);
    connect(&model, &QAbstractItemModel::dataChanged, this, [this](const QModelIndex& topLeft, const QModelIndex& bottomRight) {
        if (topLeft.column() <= ColumnName && bottomRight.column() >= ColumnName)
            Changed();
    });
    session_.SetRemovalListener(this);
    UpdateAction();
}

void LastListController::RowsRemoving(const ServerList& list, size_t rows) noexcept
{
    try {
        if (keeper_->RemovingRows(list, rows, LastListKeeper::Clock::now()))
            kept_ = list.size();
    } catch (const std::exception& error) {
        // The removal goes on; the hint says the list was not kept.
        try {
            showHint_(tr("the list is not kept: %1").arg(QString::fromLocal8Bit(error.what())));
        } catch (...) {
        }
    } catch (...) {
    }
}

void LastListController::SetTexts()
{
    bringBack_->setText(tr("bring back the last list"));
    bringBack_->setStatusTip(tr("brings back the list that the window held when it last closed"));
}

void LastListController::Retranslate(const QString& listHint)
{
    SetTexts();
    listHint_ = listHint;
    UpdateAction();
}

QString LastListController::StartHint() const
{
    if (!keptAtStart_)
        return {};
    // Short enough for the status bar of the narrowest window.
    return tr("last list kept (%1): right-click the list").arg(Servers(*keptAtStart_));
}

void LastListController::UpdateAction()
{
    const bool offered = keeper_ && session_.List().empty() && kept_;
    bringBack_->setVisible(offered);
    bringBack_->setEnabled(offered && !session_.Busy());
    // The status bar's line at the start is gone once the pointer passes
    // over a control: the empty list's own hint tells it again.
    const QString hint = offered ? tr("right click: bring back the last list (%1)").arg(Servers(*kept_)) : listHint_;
    if (list_.statusTip() != hint)
        list_.setStatusTip(hint);
}

void LastListController::BringBack()
{
    if (!keeper_ || session_.Busy())
        return;
    guard_([this] {
        const size_t added = BringBackLastList(session_, keeper_->Path());
        keeper_->MatchesKept();
        timer_->stop();
        showHint_(tr("brought back %1 of the last list").arg(Servers(added)));
    });
    UpdateAction();
}

void LastListController::SaveAtClose()
{
    if (!keeper_)
        return;
    timer_->stop();
    try {
        if (keeper_->SaveAtClose(session_.List()))
            kept_ = session_.List().size();
    } catch (const std::exception&) {
        // The window is going: there is no one left to tell, and the close must not fail for it.
    }
}

void LastListController::Changed()
{
    keeper_->Changed(LastListKeeper::Clock::now());
    if (!timer_->isActive())
        Schedule();
    UpdateAction();
}

void LastListController::Schedule()
{
    const std::optional<LastListKeeper::Clock::time_point> due = keeper_->DueAt();
    if (!due)
        return;
    const auto wait = std::chrono::ceil<std::chrono::milliseconds>(*due - LastListKeeper::Clock::now());
    timer_->start(static_cast<int>(std::max<std::chrono::milliseconds::rep>(wait.count(), 0)));
}

void LastListController::SaveIfDue()
{
    try {
        if (keeper_->SaveIfDue(session_.List(), LastListKeeper::Clock::now()))
            kept_ = session_.List().size();
    } catch (const std::exception& error) {
        // Said once in the status bar, not in a box every few seconds; tried again later.
        showHint_(tr("the list is not kept: %1").arg(QString::fromLocal8Bit(error.what())));
    }
    Schedule();
}

} // namespace quornel::ui
