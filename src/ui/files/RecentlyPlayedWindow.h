#pragma once

#include "favorites/FavoritesHistory.h"
#include "favorites/SteamFiles.h"
#include "list/EditSession.h"
#include "ui/Guard.h"

#include <QDialog>

#include <functional>
#include <string>
#include <vector>

class QComboBox;
class QLabel;
class QPushButton;
class QTreeWidget;

namespace quornel::ui {

// "recently played": the servers of the game in the history of a Steam
// account's favourites file (Steam's own History tab), newest first, with
// when they were last played in the user's locale; "add to favourites" adds
// the selected ones to the list. The account is chosen when there are several.
class RecentlyPlayedWindow final : public QDialog {
    Q_OBJECT
public:
    using AppIdFn = std::function<std::string()>;
    using ShowHintFn = std::function<void(const QString&)>;

    RecentlyPlayedWindow(EditSession& session, Guard guard, AppIdFn appid, ShowHintFn showHint, QWidget* parent);

    // Looks for the accounts again and shows the chosen one's history.
    void Refresh(const std::vector<SteamAccountFile>& accounts);
    void AddSelected();

private:
    void ShowAccount(int index);

    EditSession& session_;
    Guard guard_;
    AppIdFn appid_;
    ShowHintFn showHint_;
    std::vector<SteamAccountFile> accounts_;
    std::vector<PlayedServer> played_;
    QComboBox* accountBox_ = nullptr;
    QTreeWidget* playedList_ = nullptr;
    QLabel* emptyLabel_ = nullptr;
    QPushButton* addButton_ = nullptr;
};

} // namespace quornel::ui
