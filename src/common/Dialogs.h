#pragma once

#include <functional>
#include <optional>
#include <string>

namespace quornel {

// Message box flags, combined with |: one set of buttons, one icon and the
// default button. The values are those of the Windows message box API, so
// that a beep's icon goes to the system's MessageBeep as it is.
namespace mb {
enum Flags : unsigned {
    // Buttons
    Ok = 0x0,
    OkCancel = 0x1,
    YesNoCancel = 0x3,
    YesNo = 0x4,
    ButtonsMask = 0xf,
    // Icons
    IconNone = 0x0,
    IconError = 0x10,       // also the stop beep
    IconQuestion = 0x20,
    IconWarning = 0x30,     // also the exclamation beep
    IconInformation = 0x40,
    IconMask = 0xf0,
    // The default button; the first when none is named
    DefaultButton1 = 0x0,
    DefaultButton2 = 0x100,
    DefaultButtonMask = 0xf00,
};

constexpr unsigned ButtonsOf(unsigned flags)
{
    return flags & ButtonsMask;
}
constexpr unsigned IconOf(unsigned flags)
{
    return flags & IconMask;
}
// Counted from 0: DefaultButton2 gives 1.
constexpr int DefaultButtonIndex(unsigned flags)
{
    return static_cast<int>((flags & DefaultButtonMask) / DefaultButton2);
}
} // namespace mb

enum class DialogAnswer { Ok, Yes, No, Cancel };

struct FileDialogRequest {
    std::string title;
    std::string fileName;
    int filterIndex = 1; // the entry of the window's filter list, counted from 1
    std::string defaultExtension;
    std::string initialDir; // empty: the dialog chooses
};

// The starting directories of the window's two file dialogs, shared by every
// file command: the directory menu presets them and a confirmed dialog empties them.
struct FileDialogDirs {
    std::string openInitialDir;
    std::string saveInitialDir;
};

// Records a folder first in the directory history.
using RememberDirectoryFn = std::function<void(const std::string&)>;

// Everything modal the logic asks of the user, and the beeps. The window
// implements it with Qt; tests with a scripted fake.
class Dialogs {
public:
    virtual ~Dialogs() = default;
    // Modal message box; flags as in mb. Closing the box without a button counts as No/Cancel.
    virtual DialogAnswer ShowMessageBox(const std::string& text, const std::string& caption, unsigned flags) = 0;
    // mb::IconWarning for the exclamation sound, mb::IconError for the stop sound.
    virtual void Beep(unsigned type) = 0;
    // One-line input; nullopt on Cancel.
    virtual std::optional<std::string> InputText(const std::string& caption, const std::string& prompt,
                                                 const std::string& initial, int maxLength) = 0;
    // Open dialog (the file must exist); nullopt on Cancel.
    virtual std::optional<std::string> OpenFileName(const FileDialogRequest& request) = 0;
    // Save dialog (asks before replacing a file; the folder must exist); nullopt on Cancel.
    virtual std::optional<std::string> SaveFileName(const FileDialogRequest& request) = 0;
    // Folder browser; nullopt on Cancel.
    virtual std::optional<std::string> BrowseForFolder(const std::string& prompt, const std::string& initial) = 0;
};

} // namespace quornel
