#pragma once

#include "clipboard/Clipboard.h"
#include "common/Dialogs.h"
#include "find/HttpFetch.h"
#include "find/Finder.h"
#include "find/KeyStore.h"
#include "list/EditSession.h"
#include "settings/FindSettings.h"
#include "status/StatusResults.h"
#include "status/StatusScheduler.h"
#include "ui/Guard.h"

#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QSplitter;
class QTreeView;

namespace quornel::ui {

class FindRunner;
class FoundModel;
class FoundFilter;
class ServerDetailsPane;

// The find servers window: asks the Steam Web API (with the user's own key)
// or master servers for the game's servers, asks those for their status,
// leaves out the fakes, and adds the servers chosen to the main list. A
// result's details (its answer, players and rules) show in the main list's
// pane under the results, and Enter or a double-click joins its server.
class FindServersWindow final : public QWidget {
    Q_OBJECT
public:
    // Where the window keeps what outlives it.
    struct Places {
        std::string blacklistFile; // empty: no blacklist
        std::string cacheFile;     // the last list found; empty: none kept
    };

    FindServersWindow(EditSession& session, Dialogs& dialogs, Clipboard& clipboard, Guard guard, QWidget* parent = nullptr);
    ~FindServersWindow() override;

    void SetPlaces(Places places) { places_ = std::move(places); }
    // The source and cap stored, shown; save keeps them when a find starts.
    void SetSettings(const FindSettings& settings, std::function<void(const FindSettings&)> save);
    // The system's keyring unless another is given (tests).
    void UseKeyStore(find::KeyStore& keys) { keys_ = &keys; }
    // Steam's own unless another is given (tests' loopback servers).
    void SetApiBase(std::string base) { apiBase_ = std::move(base); }
    void SetQueryOptions(const status::QueryOptions& options) { queryOptions_ = options; }
    // How a found server is joined (the main list's rule and its handler of links).
    using JoinFunction = std::function<void(const std::string& address, const std::optional<status::ServerStatus>& status)>;
    void SetJoin(JoinFunction join) { join_ = std::move(join); }

    bool Running() const;
    FoundModel& Model() { return *model_; }

    // The buttons' commands, under the guard.
    void Find();
    void Stop();
    void AddSelectedToFavorites();
    void BlacklistSelected();
    void CopySelectedAddresses();
    void ImportBlacklist();
    // Asks for the key and keeps it; then runs `then` (when given).
    void ChangeKey(std::function<void()> then = {});
    // Shows the list the last find kept, and asks its servers.
    void ShowLastList();
    // Enter or a double-click on a row: joins its server.
    void JoinCurrent();

signals:
    // What a command did to the main list, for its status bar.
    void listChanged(const QString& text);
    // Servers added to the main list that this find marked suspect, with why.
    void suspectsAdded(const std::vector<std::pair<std::string, std::vector<std::string>>>& suspects);

protected:
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void CreateControls();
    // The results view: its columns, its menu, Enter and Ctrl+I.
    void CreateResultsView();
    // The details pane under the results: shown or hidden, and its server.
    void ShowDetails(bool shown);
    void ShowDetailsOfCurrent();
    // The model's row of the view's focus row; -1 without one.
    int CurrentRow() const;
    // The window's own texts in the window's language; at the start and on Qt's LanguageChange.
    void Retranslate();
    FindSettings CurrentSettings() const;
    find::FindRequest Request();
    find::FindFilter CurrentFilter() const;
    // The blacklist file's entries; its bad lines go to blacklistNotes_.
    find::Blacklist CurrentBlacklist();
    void SaveSettings();
    std::optional<std::string> StoredKey();
    void Start(find::FindRequest request);
    void TakeServers(const std::vector<find::FoundServer>& batch);
    void SourceFinished(const find::FindResult& result);
    void SourceFailed(const QString& message);
    void QueryFound();
    // The query of the servers found: the user's options, with the player lists.
    status::QueryOptions FoundQueryOptions() const;
    void QueryFinished(const QString& error, bool stopped);
    void OfferLastList();
    void ShowCounts();
    void ShowMessage(const QString& text);
    void UpdateButtons();
    // The model's rows under the selection, highest first.
    std::vector<int> SelectedRows() const;

    EditSession& session_;
    Dialogs& dialogs_;
    Clipboard& clipboard_;
    Guard guard_;
    Places places_;
    std::function<void(const FindSettings&)> saveSettings_;
    JoinFunction join_;
    std::unique_ptr<find::KeyStore> systemKeys_;
    find::KeyStore* keys_ = nullptr;
    // The key given this run where no keyring kept it.
    std::optional<std::string> sessionKey_;
    // Why the key lasts this run only; empty while a keyring keeps it.
    QString keyNote_;
    // Why no keyring answered, once one did not; empty while one does.
    QString keyringProblem_;
    // The blacklist file's lines that are no entry, for the message.
    QStringList blacklistNotes_;
    std::string apiBase_ = find::kSteamWebApi;
    status::QueryOptions queryOptions_;
    // libcurl, loaded with the window (on Linux from the find module).
    std::unique_ptr<find::HttpFetcher> http_ = find::SystemHttpFetcher();
    find::LeftOut leftOut_;
    bool haveCounts_ = false;

    FoundModel* model_ = nullptr;
    FoundFilter* filter_ = nullptr;
    FindRunner* runner_ = nullptr;

    QRadioButton* webApiRadio_ = nullptr;
    QRadioButton* mastersRadio_ = nullptr;
    QLineEdit* mastersEdit_ = nullptr;
    QLineEdit* mapEdit_ = nullptr;
    QLineEdit* nameEdit_ = nullptr;
    QCheckBox* notEmptyCheck_ = nullptr;
    QCheckBox* notFullCheck_ = nullptr;
    QCheckBox* noPasswordCheck_ = nullptr;
    QComboBox* regionCombo_ = nullptr;
    QSpinBox* maxPingSpin_ = nullptr;
    QLineEdit* rawFilterEdit_ = nullptr;
    QSpinBox* maxPerIpSpin_ = nullptr;
    QCheckBox* showSuspectCheck_ = nullptr;
    QPushButton* findButton_ = nullptr;
    QPushButton* stopButton_ = nullptr;
    QPushButton* addButton_ = nullptr;
    QPushButton* changeKeyButton_ = nullptr;
    QPushButton* importBlacklistButton_ = nullptr;
    QPushButton* lastListButton_ = nullptr;
    QProgressBar* progress_ = nullptr;
    QLabel* countsLabel_ = nullptr;
    QLabel* messageLabel_ = nullptr;
    QTreeView* resultsView_ = nullptr;
    QSplitter* resultsSplitter_ = nullptr;
    ServerDetailsPane* details_ = nullptr;
    QMenu* resultsMenu_ = nullptr;
    QAction* addAction_ = nullptr;
    QAction* blacklistAction_ = nullptr;
    QAction* copyAction_ = nullptr;
    QAction* joinAction_ = nullptr;
    QAction* detailsAction_ = nullptr;
    QAction* importItem_ = nullptr;
    std::vector<std::pair<QLabel*, const char*>> labels_; // the filter's labels and their texts
    bool placed_ = false;
};

} // namespace quornel::ui
