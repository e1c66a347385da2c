#pragma once

#include "favorites/LastList.h"
#include "list/EditSession.h"
#include "ui/Guard.h"

#include <QObject>
#include <QString>

#include <functional>
#include <optional>
#include <string>

class QAbstractItemModel;
class QAction;
class QTimer;
class QWidget;

namespace quornel::ui {

// The list of the last run: written to the cache folder a few seconds after
// the list changed and at the close, and brought back by the list menu's
// "bring back the last list" while the list is empty. Nothing comes back
// unless asked. Without a file name nothing is kept. Before a big removal
// the list as it was stays kept for a minute (LastListKeeper). The window
// takes it off the session's removals before either goes.
class LastListController final : public QObject, private RemovalListener {
    Q_OBJECT
public:
    using ShowHintFn = std::function<void(const QString&)>;

    // list is the list's view: while the item is offered its hint names it too.
    LastListController(EditSession& session, const QAbstractItemModel& model, QWidget& list, const std::string& fileName,
                       Guard guard, ShowHintFn showHint, QObject* parent);

    // The list menu's item; shown only while the list is empty and a list is kept.
    QAction* BringBackAction() const { return bringBack_; }
    // The status bar's line at the start when a list is kept, else empty.
    QString StartHint() const;
    // Shows or hides the item for the list as it is now.
    void UpdateAction();
    // Brings the kept list back into the list.
    void BringBack();
    // When the window closes: a change not written yet is written now.
    void SaveAtClose();
    // The texts in the window's language, again after a change of it, with
    // the list's own hint in that language.
    void Retranslate(const QString& listHint);

private:
    void RowsRemoving(const ServerList& list, size_t rows) noexcept override;
    void SetTexts();
    void Changed();
    // Starts the timer for the next write that falls due.
    void Schedule();
    void SaveIfDue();

    EditSession& session_;
    QWidget& list_;
    QString listHint_; // the list's own hint
    Guard guard_;
    ShowHintFn showHint_;
    std::optional<LastListKeeper> keeper_; // none when nothing is kept
    std::optional<size_t> keptAtStart_;
    std::optional<size_t> kept_; // the rows of the kept list, as far as this window knows
    QAction* bringBack_;
    QTimer* timer_;
};

} // namespace quornel::ui
