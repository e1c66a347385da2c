/*
 * On Windows, points std::cout and std::cerr at WideTextBuffers that write UTF-16 through
 * WriteConsoleW when the handle is a console, and restores the old buffers on destruction.
 * Redirected handles keep the byte stream in binary mode. Elsewhere nothing is swapped.
 */
#include "platform/StandardStreams.h"

#include <iostream>

#ifdef _WIN32
#include "platform/ConsoleText.h"

#include <algorithm>
#include <cstdio>

#include <fcntl.h>
#include <io.h>
#include <windows.h>
#endif

namespace quornel {

#ifdef _WIN32

std::unique_ptr<std::streambuf> ConsoleBufferFor(void* handle)
{
    DWORD mode = 0;
    // GetConsoleMode fails for a pipe or a file, so those get no wide buffer.
    if (!handle || handle == INVALID_HANDLE_VALUE || !::GetConsoleMode(handle, &mode))
        return nullptr;
    static_assert(sizeof(wchar_t) == sizeof(char16_t));
    return std::make_unique<WideTextBuffer>([handle](std::u16string_view text) {
        while (!text.empty()) {
            // Older consoles refuse one big write; a surrogate pair stays whole.
            std::size_t size = std::min<std::size_t>(text.size(), 8192);
            // If the cut falls right after a high surrogate, it moves back one so the pair goes
            // out whole in the next write.
            if (size < text.size() && text[size - 1] >= 0xD800 && text[size - 1] <= 0xDBFF)
                --size;
            DWORD written = 0;
            if (!::WriteConsoleW(handle, reinterpret_cast<const wchar_t*>(text.data()), static_cast<DWORD>(size), &written, nullptr) || written == 0)
                return false;
            // written == 0 was rejected above, so each pass makes progress.
            text.remove_prefix(std::min<std::size_t>(written, text.size()));
        }
        return true;
    });
}

StandardStreams::StandardStreams()
{
    // C stdio is flushed before switching to binary mode so earlier text goes out under the old
    // translation.
    std::fflush(stdout);
    std::fflush(stderr);
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
    out_ = ConsoleBufferFor(::GetStdHandle(STD_OUTPUT_HANDLE));
    err_ = ConsoleBufferFor(::GetStdHandle(STD_ERROR_HANDLE));
    if (out_) {
        std::cout.flush();
        previousOut_ = std::cout.rdbuf(out_.get());
    }
    if (err_) {
        std::cerr.flush();
        previousErr_ = std::cerr.rdbuf(err_.get());
    }
}

#else

StandardStreams::StandardStreams() = default;

#endif

StandardStreams::~StandardStreams()
{
    if (out_) {
        std::cout.flush();
        std::cout.rdbuf(previousOut_);
    }
    if (err_) {
        std::cerr.flush();
        std::cerr.rdbuf(previousErr_);
    }
}

} // namespace quornel
