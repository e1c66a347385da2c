#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace quornel {

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
// An open C stream that closes itself.
using FileHandle = std::unique_ptr<std::FILE, FileCloser>;

// A file opened to read its bytes.
struct ReadableFile {
    FileHandle handle;  // null when it could not be opened
    uint64_t size = 0;  // of a regular file; 0 when unknown
    int error = 0;      // the system's error number when it could not be opened: a folder gives EISDIR
};

// Opens path to read, the one way every reader does. With keepWritersOut,
// others may read the file meanwhile but not write it, where the system can
// say so (Windows).
ReadableFile OpenToRead(const std::string& path, bool keepWritersOut = false);

// Appends the bytes of the whole file at path to data, sized once up front
// for a regular file so that a big one is not copied while it grows. Returns
// 0, or the system's error number (never 0 on failure): a folder gives
// EISDIR. What was read before a read error stays in data.
int ReadWholeFile(const std::string& path, std::string& data);
int ReadWholeFile(const std::string& path, std::vector<char>& data);

} // namespace quornel
