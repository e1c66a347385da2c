#pragma once

#include <memory>
#include <streambuf>

namespace quornel {

// quornel-cli's standard output and standard error for as long as it lives.
// Into a pipe or a file they write their bytes unchanged: on Windows a
// text-mode stream would turn each "\n" into "\r\n", so that scripts would
// read other bytes than on Linux. On a Windows console they write through the
// console's wide API, as the console shows UTF-8 bytes in its own code page
// (an OEM one by default) and would garble every character outside ASCII.
// Elsewhere it does nothing. Make it after std::ios::sync_with_stdio(false),
// which replaces the streams' buffers, and before anything is written.
class StandardStreams {
public:
    StandardStreams();
    // Flushes what is left and gives the streams their own buffers back.
    ~StandardStreams();

    StandardStreams(const StandardStreams&) = delete;
    StandardStreams& operator=(const StandardStreams&) = delete;

private:
    std::unique_ptr<std::streambuf> out_;
    std::unique_ptr<std::streambuf> err_;
    std::streambuf* previousOut_ = nullptr;
    std::streambuf* previousErr_ = nullptr;
};

#ifdef _WIN32
// A buffer that writes UTF-8 to the console behind handle (a HANDLE) as its
// characters, or none when handle is no console: a pipe, a file, nothing.
std::unique_ptr<std::streambuf> ConsoleBufferFor(void* handle);
#endif

} // namespace quornel
