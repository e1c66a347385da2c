#pragma once

#include "clipboard/ErrorLogView.h"

#include <QWidget>

#include <string>

class QPlainTextEdit;

namespace quornel::ui {

// The pasting error log: a tool window created hidden at start-up that lives
// for the whole run. Closing it only hides it, so its text keeps growing.
class PasteErrorLogWindow final : public QWidget, public ErrorLogView {
    Q_OBJECT
public:
    static constexpr const char* kCaption = "pasting error log";
    static constexpr int kOuterWidth = 300;
    static constexpr int kOuterHeight = 193;

    explicit PasteErrorLogWindow(QWidget* owner = nullptr);

    // ErrorLogView. Texts are bytes with CR LF line breaks.
    void Show() override;
    std::string Text() const override;
    void SetText(const std::string& text) override;
    void MoveCaretToEnd() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QPlainTextEdit* logEdit_ = nullptr;
    bool shown_ = false;
};

} // namespace quornel::ui
