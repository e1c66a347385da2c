/*
 * Backs up and restores the favorites file through file dialogs and a zip archive. Each command
 * holds running_ through CommandGuard, so a call made while one runs returns at once. Backup looks
 * for the file in the open dialogs' starting folder, asks before letting the user search for it,
 * then asks where to save the archive and packs the file. Restore asks for the archive, then for a
 * target whose folder receives the unpacked contents. A cancelled dialog ends the command before
 * anything is packed or unpacked.
 */
#include "backup/BackupCommands.h"

#include "backup/ZipError.h"
#include "backup/ZipPack.h"
#include "backup/ZipUnpack.h"
#include "common/Translate.h"
#include "favorites/FavoritesFileDialogs.h"
#include "platform/FileDialogStep.h"
#include "platform/Paths.h"

#include <filesystem>

namespace quornel {

namespace {

const char* const ProposedArchiveName = "FavSvrLst.zip";

// Holds the running flag for the time of one command, unless it was already set.
class CommandGuard final {
public:
    // entered_ records whether this guard set the flag. Only the command that set it clears it,
    // and a nested attempt leaves it set.
    explicit CommandGuard(bool& running) : running_(running), entered_(!running) { running_ = true; }
    ~CommandGuard()
    {
        if (entered_)
            running_ = false;
    }
    CommandGuard(const CommandGuard&) = delete;
    CommandGuard& operator=(const CommandGuard&) = delete;
    bool entered() const { return entered_; }

private:
    bool& running_;
    bool entered_;
};

bool FileExists(const std::string& path)
{
    std::error_code ec;
    // The error_code overload makes a path that cannot be inspected count as missing, instead of
    // throwing.
    return std::filesystem::is_regular_file(path, ec);
}

ZipErrorHandler ShowIn(Dialogs& dialogs)
{
    // The handler captures dialogs by reference, so it must not outlive the pack or unpack call of
    // this command.
    return [&dialogs](const ZipErrorReport& report) { ZipError(dialogs, report); };
}

} // namespace

void BackupCommands::BackupFavorites(Dialogs& dialogs, FileDialogDirs& dirs, const RememberDirectoryFn& rememberDirectory)
{
    const CommandGuard guard(running_);
    if (!guard.entered())
        return;
    std::string file = dirs.openInitialDir + NativeSeparator + FavoritesFileName;
    if (!FileExists(file)) {
        dialogs.Beep(mb::IconWarning);
        if (dialogs.ShowMessageBox(Fill(Tr("backup", "%1\n\nfile not found! do you want to search yourself?\n"), {file}), Tr("backup", "Error"),
                                   mb::YesNo | mb::IconError) != DialogAnswer::Yes)
            return;
        FileDialogRequest open;
        open.title = Tr("backup", "backup \"ServerBrowser.vdf\" file...");
        open.fileName = FavoritesFileName;
        open.filterIndex = VdfFilter;
        const auto chosen = AskForFile(dialogs, FileDialogKind::Open, open, dirs, rememberDirectory);
        if (!chosen)
            return;
        file = *chosen;
    } else {
        TakeFileFolder(FileDialogKind::Open, file, dirs, rememberDirectory);
    }

    FileDialogRequest save;
    save.title = Fill(Tr("backup", "backup <- %1"), {file});
    save.fileName = ProposedArchiveName;
    save.filterIndex = ZipFilter;
    save.defaultExtension = "zip";
    const auto archive = AskForFile(dialogs, FileDialogKind::Save, save, dirs, rememberDirectory);
    if (!archive)
        return;
    PackIntoZip(*archive, file, ShowIn(dialogs));
}

void BackupCommands::RestoreFavorites(Dialogs& dialogs, FileDialogDirs& dirs, const RememberDirectoryFn& rememberDirectory)
{
    const CommandGuard guard(running_);
    if (!guard.entered())
        return;
    FileDialogRequest open;
    open.title = Tr("backup", "restore \"ServerBrowser.vdf\" file...");
    open.fileName = ProposedArchiveName;
    open.filterIndex = ZipFilter;
    const auto archive = AskForFile(dialogs, FileDialogKind::Open, open, dirs, rememberDirectory);
    if (!archive)
        return;

    FileDialogRequest save;
    save.title = Tr("backup", "restore to directory (not file but only directory name is required)");
    save.fileName = FavoritesFileName;
    save.filterIndex = VdfFilter;
    save.defaultExtension = "vdf";
    const auto target = AskForFile(dialogs, FileDialogKind::Save, save, dirs, rememberDirectory);
    if (!target)
        return;
    // Only the folder of the chosen target is used, so the file name in the save dialog does not
    // matter. The last callback hands UnZipCorruptZipHeader's result to the unpacking.
    UnpackZip(*archive, FolderOfFile(*target), ShowIn(dialogs), [&dialogs] { return UnZipCorruptZipHeader(dialogs); });
}

} // namespace quornel
