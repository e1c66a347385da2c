#pragma once

namespace quornel {

// The name the file commands propose for a favourites file.
constexpr const char* FavoritesFileName = "ServerBrowser.vdf";

// The entries of the window's file dialogs' filter list, counted from 1 as
// FileDialogRequest::filterIndex counts them.
enum FileFilter : int {
    VdfFilter = 1,
    ZipFilter = 2,
    AllFilesFilter = 3,
};

} // namespace quornel
