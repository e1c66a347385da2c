#pragma once

#include "common/Errors.h"

#include <string>

namespace quornel {

// A file that could not be opened for reading. The message is the system's
// text for the error, so the window can show it as it is in its "Error" box.
class FileOpenError final : public QuornelError {
public:
    FileOpenError(int error, const std::string& path);

    int error() const { return error_; } // the system's error number
    const std::string& path() const { return path_; }

private:
    int error_;
    std::string path_;
};

} // namespace quornel
