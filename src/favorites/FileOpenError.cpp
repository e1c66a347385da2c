/*
 * Builds the exception with the system's text for error as its message.
 */
#include "favorites/FileOpenError.h"

#include "platform/AtomicFile.h"

namespace quornel {

FileOpenError::FileOpenError(int error, const std::string& path)
    : QuornelError(SystemErrorText(error)), error_(error), path_(path)
{
}

} // namespace quornel
