#include "backup/BackupCommands.h"

#include "backup/ZipError.h"
#include "backup/ZipPack.h"
#include "backup/ZipUnpack.h"
#include "platform/Paths.h"

#include <filesystem>

namespace quornel {

namespace {

const char* const ProposedArchiveName = "FavSvrLst.zip";

// Holds the running flag for the time of one command, unless it was already set.
class CommandGuard final {
public:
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
    return std::filesystem::is_regular_file(path, ec);
}

ZipErrorHandler ShowIn(Dialogs& dialogs)
{
    return [&dialogs](const ZipErrorReport& report) { ZipError(dialogs, report); };
}

} // namespace

void BackupCommands::BackupFavorites(Dialogs& dialogs, BackupDialogDirs& dirs, const RememberDirectoryFn& rememberDirectory)
{
    const CommandGuard guard(running_);
    if (!guard.entered())
        return;
    std::string file = dirs.openInitialDir + NativeSeparator + FavoritesFileName;
    if (!FileExists(file)) {
        dialogs.Beep(mb::IconWarning);
        if (dialogs.ShowMessageBox(file + "\n\nfile not found! do you want to search yourself?\n", "Error",
                                   mb::YesNo | mb::IconError) != DialogAnswer::Yes)
            return;
        FileDialogRequest open;
        open.title = "backup \"ServerBrowser.vdf\" file...";
        open.fileName = FavoritesFileName;
        open.filterIndex = VdfFilter;
        open.initialDir = dirs.openInitialDir;
        const auto chosen = dialogs.OpenFileName(open);
        if (!chosen)
            return;
        file = *chosen;
    }
    dirs.openInitialDir.clear();
    rememberDirectory(FolderOfFile(file));

    FileDialogRequest save;
    save.title = "backup <- " + file;
    save.fileName = ProposedArchiveName;
    save.filterIndex = ZipFilter;
    save.defaultExtension = "zip";
    save.initialDir = dirs.saveInitialDir;
    const auto archive = dialogs.SaveFileName(save);
    if (!archive)
        return;
    dirs.saveInitialDir.clear();
    rememberDirectory(FolderOfFile(*archive));
    PackIntoZip(*archive, file, ShowIn(dialogs));
}

void BackupCommands::RestoreFavorites(Dialogs& dialogs, BackupDialogDirs& dirs, const RememberDirectoryFn& rememberDirectory)
{
    const CommandGuard guard(running_);
    if (!guard.entered())
        return;
    FileDialogRequest open;
    open.title = "restore \"ServerBrowser.vdf\" file...";
    open.fileName = ProposedArchiveName;
    open.filterIndex = ZipFilter;
    open.initialDir = dirs.openInitialDir;
    const auto archive = dialogs.OpenFileName(open);
    if (!archive)
        return;
    dirs.openInitialDir.clear();
    rememberDirectory(FolderOfFile(*archive));

    FileDialogRequest save;
    save.title = "restore to directory (not file but only directory name is required)";
    save.fileName = FavoritesFileName;
    save.filterIndex = VdfFilter;
    save.defaultExtension = "vdf";
    save.initialDir = dirs.saveInitialDir;
    const auto target = dialogs.SaveFileName(save);
    if (!target)
        return;
    dirs.saveInitialDir.clear();
    const std::string directory = FolderOfFile(*target);
    rememberDirectory(directory);
    UnpackZip(*archive, directory, ShowIn(dialogs), [&dialogs] { return UnZipCorruptZipHeader(dialogs); });
}

} // namespace quornel
