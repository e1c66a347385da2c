#pragma once

#include "clipboard/Clipboard.h"
#include "common/Dialogs.h"
#include "find/HttpFetch.h"
#include "find/Finder.h"
#include "find/KeyStore.h"
#include "list/EditSession.h"
#include "settings/FindSettings.h"
#include "status/StatusScheduler.h"
#include "ui/Guard.h"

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
class QTreeView;

namespace quornel::ui {

class FindRunner;
class FoundModel;
class FoundFilter;

// The find servers window: asks the Steam Web API (with the user's own key)
// or master servers for the game's servers, asks those for their status,
// leaves out the fakes, and adds the servers chosen to the main list.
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

signals:
    // What a command did to the main list, for its status bar.
    void listChanged(const QString& text);

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void CreateControls();
    // The window's own texts in the window's language; at the start and on Qt's LanguageChange.
    void Retranslate();
    FindSettings CurrentSettings() const;
    find::FindRequest Request() const;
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
    std::unique_ptr<find::KeyStore> systemKeys_;
    find::KeyStore* keys_ = nullptr;
    // The key given this run where no keyring kept it.
    std::optional<std::string> sessionKey_;
    // Why the key lasts this run only; empty while a keyring keeps it.
    QString keyNote_;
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
    QMenu* resultsMenu_ = nullptr;
    QAction* addAction_ = nullptr;
    QAction* blacklistAction_ = nullptr;
    QAction* copyAction_ = nullptr;
    QAction* importItem_ = nullptr;
    std::vector<std::pair<QLabel*, const char*>> labels_; // the filter's labels and their texts
    bool placed_ = false;
};

} // namespace quornel::ui
