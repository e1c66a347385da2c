#pragma once

#include "common/Dialogs.h"

#include <QPointer>
#include <QWidget>

namespace quornel::ui {

// Message boxes, beeps, input and file dialogs with Qt, parented to the main window.
class QtDialogs final : public Dialogs {
public:
    //: The file dialogs' filters, separated by ";;"; keep their order and the patterns in parentheses.
    static constexpr const char* kFileFilter =
        QT_TRANSLATE_NOOP("QtDialogs", "CS Server List Files (*.vdf);;Zip Files (*.zip);;All Files (*)");

    void SetParent(QWidget* parent) { parent_ = parent; }
    // Qt's own file dialogs, whatever the platform offers; for tests that drive them.
    void SetNativeFileDialogs(bool native) { nativeFileDialogs_ = native; }

    DialogAnswer ShowMessageBox(const std::string& text, const std::string& caption, unsigned flags) override;
    void Beep(unsigned type) override;
    std::optional<std::string> InputText(const std::string& caption, const std::string& prompt, const std::string& initial,
                                         int maxLength) override;
    std::optional<std::string> OpenFileName(const FileDialogRequest& request) override;
    std::optional<std::string> SaveFileName(const FileDialogRequest& request) override;
    std::optional<std::string> BrowseForFolder(const std::string& prompt, const std::string& initial) override;

private:
    QPointer<QWidget> parent_;
    bool nativeFileDialogs_ = true;
};

} // namespace quornel::ui
