#pragma once

#include "backup/ZipError.h"
#include "common/Dialogs.h"

#include <cstdint>
#include <functional>
#include <string>

namespace quornel {

// A favourites backup is a few KB; a restore never writes more than this.
constexpr std::uint64_t RestoreSizeLimit = std::uint64_t{256} << 20;

// Asked when an archive has no usable central directory but starts with a
// local file header; true unpacks it by walking the local headers.
using CorruptHeaderQuestion = std::function<bool()>;

// Unpacks every entry of the zip archive at archivePath under directory, with
// stored sub-folders, dates and permissions. An existing file is replaced only
// once its new content is complete and checked. Entries that would land outside
// the directory, links and special files, damaged entries and entries that
// would take the restore past RestoreSizeLimit are refused and reported, and
// nothing of them is written. Returns the number of files written.
int UnpackZip(const std::string& archivePath, const std::string& directory, const ZipErrorHandler& onError,
              const CorruptHeaderQuestion& continueWithoutCentralDirectory);

} // namespace quornel
