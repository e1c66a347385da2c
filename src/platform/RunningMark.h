#pragma once

namespace quornel {

// The name of the mutex that the window program holds while it runs, in the
// user's session. The installer and the uninstaller
// (data/windows/installer.nsi) look for it, so that they do not replace or
// remove a running program's files; they name it the same.
inline constexpr const char* kRunningMutexName = "Quornel.Window.Running";

// Holds the mutex from construction to destruction, on Windows; elsewhere,
// where no installer asks, nothing.
class RunningMark final {
public:
    RunningMark();
    ~RunningMark();
    RunningMark(const RunningMark&) = delete;
    RunningMark& operator=(const RunningMark&) = delete;

private:
    void* handle_ = nullptr;
};

} // namespace quornel
