/*
 * Helpers for the `.vdf` tests. They turn a ServerList into (address, name) pairs in list order
 * and append such pairs back. They read and write whole files as raw bytes. The fixture gives each
 * test a folder of its own, created empty before the test and removed after it.
 */
#pragma once

#include "core/ServerList.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

namespace quornel::testing {

namespace fs = std::filesystem;

using Rows = std::vector<std::pair<std::string, std::string>>; // address, name

inline Rows RowsOf(const ServerList& list)
{
    Rows rows;
    for (size_t pos = 0; pos < list.size(); ++pos)
        rows.emplace_back(list.Address(pos), list.Name(pos));
    return rows;
}

inline void AppendRows(ServerList& list, const Rows& rows)
{
    for (const auto& [address, name] : rows)
        list.AppendEntry(address, name);
}

inline std::string ReadBytes(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    // Binary mode keeps line ends as they are. A file that cannot be opened gives an empty string,
    // because the iterator starts at its end.
    return std::string(std::istreambuf_iterator<char>(in), {});
}

inline void WriteBytes(const fs::path& path, const std::string& bytes)
{
    // The unnamed stream is flushed and closed at the end of this statement, so the bytes are on
    // disk when the call returns.
    std::ofstream(path, std::ios::binary) << bytes;
}

// A fresh folder per test, removed afterwards.
class TempDirTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id and the test's name keep parallel runs and separate tests apart. Removing
        // the folder first clears whatever an earlier run with the same id left there.
        dir = fs::temp_directory_path() /
              ("quornel-vdf-" + std::to_string(::getpid()) + "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    // Lists the names in whatever order the file system gives them, which is unspecified.
    std::vector<std::string> FileNames() const
    {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(dir))
            names.push_back(entry.path().filename().string());
        return names;
    }

    fs::path dir;
};

} // namespace quornel::testing
