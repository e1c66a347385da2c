#pragma once

#include <QWidget>

#include <string>

class QPlainTextEdit;

namespace quornel::ui {

// The pasting error log: a tool window created hidden at start-up that lives
// for the whole run. Closing it only hides it, so its text keeps growing.
class PasteErrorLogWindow final : public QWidget {
    Q_OBJECT
public:
    static constexpr const char* kCaption = QT_TRANSLATE_NOOP("quornel::ui::PasteErrorLogWindow", "pasting error log");
    static constexpr int kOuterWidth = 300;
    static constexpr int kOuterHeight = 193;

    explicit PasteErrorLogWindow(QWidget* owner = nullptr);

    // Shows the window, not modal; brings it to the front when already visible.
    void Show();
    // Texts are bytes with CR LF line breaks.
    std::string Text() const;
    void SetText(const std::string& text);
    // Caret at the end of the text, no selection, scrolled into view.
    void MoveCaretToEnd();

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QPlainTextEdit* logEdit_ = nullptr;
    bool shown_ = false;
};

} // namespace quornel::ui
