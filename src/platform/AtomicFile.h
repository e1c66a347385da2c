#pragma once

#include "common/Errors.h"

#include <functional>
#include <string>
#include <string_view>

namespace quornel {

// A failed replacement of a file. The old file is untouched and no temporary
// file is left when this is raised.
class FileWriteError : public QuornelError {
public:
    enum class Stage { Create, Write, Flush, Rename };
    FileWriteError(Stage stage, int error, const std::string& path);

    Stage stage() const { return stage_; }
    int error() const { return error_; } // the system's error number
    const std::string& path() const { return path_; }

private:
    Stage stage_;
    int error_;
    std::string path_;
};

// Writes data to a temporary file beside path, flushes it to disk and renames
// it over path, so that readers see either the old file or the whole new one.
// A read-only target (no write bit, for root as well) is refused like an
// unwritable one; an existing target's permissions are kept.
void AtomicWriteFile(const std::string& path, std::string_view data);
// The same for data made piece by piece, so that a big file never has to be
// held whole: next() returns the next piece, an empty one after the last. A
// piece stays valid until the next call.
void AtomicWriteFile(const std::string& path, const std::function<std::string_view()>& next);

// Whether a new file can be created in folder, found by creating and removing
// one of a fresh name: permission bits alone do not tell (root, read-only
// mounts, access control lists, Windows' protected program folders).
bool CanCreateFileIn(const std::string& folder);

// The system's text for an error number, without trailing blanks and periods.
std::string SystemErrorText(int error);

// Test seam: called before each stage (before every chunk while writing); a
// non-zero result makes that stage fail with that error number.
using AtomicWriteFault = std::function<int(FileWriteError::Stage stage)>;
void SetAtomicWriteFaultForTesting(AtomicWriteFault fault);

} // namespace quornel
