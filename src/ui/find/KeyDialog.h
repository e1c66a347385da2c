#pragma once

#include <QDialog>
#include <QString>

class QAction;
class QLabel;
class QLineEdit;
class QPushButton;

namespace quornel::ui {

// Asks for the user's own Steam Web API key: a hidden field (shown on
// request), where Steam gives one, and why Quornel brings none. Accepts only
// what can be a key.
class KeyDialog final : public QDialog {
    Q_OBJECT
public:
    static constexpr const char* kKeyPage = "https://steamcommunity.com/dev/apikey";

    explicit KeyDialog(QWidget* parent = nullptr);
    // The key typed, blanks at either end gone; once accepted.
    QString Key() const;
    // Says at once that no keyring answered (why) and offers to keep the key
    // for this run only.
    void SetNoKeyring(const QString& why);

    void accept() override;

private:
    QLineEdit* keyEdit_ = nullptr;
    QLabel* why_ = nullptr;
    QPushButton* ok_ = nullptr;
    QAction* showKey_ = nullptr;
    QLabel* problem_ = nullptr;
};

} // namespace quornel::ui
