#pragma once

#include "list/ServerList.h"

#include <QStringList>
#include <QTreeView>

namespace quornel::ui {

class ServerListModel;

// The list view of the main window. The core list's Selected flags are the
// truth: selection changes in the view are written into the list, and after
// each model reset the view's selection is rebuilt from the list.
class ServerListView final : public QTreeView {
    Q_OBJECT
public:
    ServerListView(ServerList& list, ServerListModel* model, QWidget* parent = nullptr);

    // The width rule of the name column.
    void ApplyNameColumnWidth();

signals:
    // Delete, whatever shift keys are held.
    void deletePressed();
    // Files dropped onto the list (local paths, in the order given), or else
    // dropped text.
    void filesDropped(const QStringList& paths);
    void textDropped(const QString& text);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void MirrorSelection(const QItemSelection& selected, const QItemSelection& deselected);
    void SaveScroll();
    void RestoreFromList();

    ServerList& list_;
    bool syncing_ = false;
    int savedVertical_ = 0;
    int savedHorizontal_ = 0;
};

} // namespace quornel::ui
