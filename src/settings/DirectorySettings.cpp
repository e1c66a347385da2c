/*
 * Moves the directory menu between the settings file and memory through the "CS Dirs" and "Dir
 * History" sections. TakeFoundInstallDirs goes through the menu so that the file gets what the
 * menu shows, and CloseSettings turns a failed write into a question to the user.
 */
#include "settings/DirectorySettings.h"

#include "common/Translate.h"

namespace quornel {

std::string SettingsFileName(const std::string& executableDir, char separator)
{
    return JoinPath(executableDir, ini::FileName, separator);
}

StoredDirectories ReadDirectories(const SettingsFile& file)
{
    StoredDirectories stored;
    stored.installDirs[0] = file.ReadString(ini::CsDirs, ini::CsInstDir);
    stored.installDirs[1] = file.ReadString(ini::CsDirs, ini::CsczInstDir);
    stored.installDirs[2] = file.ReadString(ini::CsDirs, ini::CssInstDir);
    stored.installDirs[2].clear(); // read but never used
    for (auto& [key, value] : file.ReadSectionValues(ini::DirHistory))
        stored.history.push_back(std::move(value));
    return stored;
}

void WriteDirectories(SettingsFile& file, const StoredDirectories& stored)
{
    // Both sections are erased first, so history keys "0", "1"… beyond the new count do not
    // survive from a longer, older history.
    file.EraseSection(ini::CsDirs);
    file.EraseSection(ini::DirHistory);
    file.WriteString(ini::CsDirs, ini::CsInstDir, stored.installDirs[0]);
    file.WriteString(ini::CsDirs, ini::CsczInstDir, stored.installDirs[1]);
    file.WriteString(ini::CsDirs, ini::CssInstDir, stored.installDirs[2]);
    for (size_t slot = 0; slot < stored.history.size(); ++slot)
        file.WriteString(ini::DirHistory, std::to_string(slot), stored.history[slot]);
}

bool TakeFoundInstallDirs(SettingsFile& file, DirectoryMenu& menu, const InstallDirList& found)
{
    if (found[0].empty() && found[1].empty())
        return false;
    menu.installDirs = {found[0], found[1], std::string()};
    menu.ApplyInstallDirs();
    WriteDirectories(file, menu.ToStore());
    file.UpdateFile();
    return true;
}

bool CloseSettings(SettingsFile& file, const DirectoryMenu& menu, Dialogs& dialogs)
{
    try {
        WriteDirectories(file, menu.ToStore());
        file.UpdateFile();
        return true;
    } catch (const QuornelError&) {
        return dialogs.ShowMessageBox(Tr("settings", "Do you still want to exit?"), Tr("settings", "ini file write error !"),
                                      mb::YesNo | mb::IconError | mb::DefaultButton2) == DialogAnswer::Yes;
    }
}

} // namespace quornel
