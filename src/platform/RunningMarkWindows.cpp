#include "platform/RunningMark.h"

#include <windows.h>

namespace quornel {

RunningMark::RunningMark()
{
    // Not owned: the mutex is a mark whose existence is all that counts, and
    // a second window's handle keeps it while either runs.
    handle_ = ::CreateMutexA(nullptr, FALSE, kRunningMutexName);
}

RunningMark::~RunningMark()
{
    if (handle_)
        ::CloseHandle(static_cast<HANDLE>(handle_));
}

} // namespace quornel
