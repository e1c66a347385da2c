/*
 * Keeps the error number and path; the message is SystemErrorText of that number.
 */
#include "vdf/FileOpenError.h"

#include "core/AtomicFile.h"

namespace quornel {

FileOpenError::FileOpenError(int error, const std::string& path)
    : QuornelError(SystemErrorText(error)), error_(error), path_(path)
{
}

} // namespace quornel
