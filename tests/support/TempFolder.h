#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace quornel::testing {

namespace fs = std::filesystem;

inline std::string ReadBytes(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Writes the bytes as the whole file, creating its missing folders first.
inline void WriteBytes(const fs::path& path, const std::string& bytes)
{
    std::error_code ec;
    if (path.has_parent_path())
        fs::create_directories(path.parent_path(), ec);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Every file and folder below dir, relative to it, sorted.
inline std::vector<std::string> Tree(const fs::path& dir)
{
    std::vector<std::string> names;
    for (const auto& item : fs::recursive_directory_iterator(dir))
        names.push_back(fs::relative(item.path(), dir).generic_string());
    std::sort(names.begin(), names.end());
    return names;
}

// Makes link a symbolic link to target; false where the system refuses
// (Windows without the privilege for links, Wine): the test then skips its part
// that needs one.
inline bool MakeLink(const fs::path& target, const fs::path& link)
{
    std::error_code ec;
    if (fs::is_directory(target))
        fs::create_directory_symlink(target, link, ec);
    else
        fs::create_symlink(target, link, ec);
    return !ec;
}
#define QUORNEL_LINK_OR_SKIP(target, link)                                                                                            \
    if (!::quornel::testing::MakeLink(target, link))                                                                                    \
    GTEST_SKIP() << "the system refuses to make a symbolic link here (Windows without the privilege, or Wine)"

// Removes the folder and everything below it, read-only files too (which
// Windows will not delete, and which tests make).
inline void RemoveTree(const fs::path& dir, std::error_code& ec)
{
    for (auto it = fs::recursive_directory_iterator(dir, ec); !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        std::error_code ignored;
        if (!it->is_symlink(ignored))
            fs::permissions(it->path(), fs::perms::owner_write, fs::perm_options::add, ignored);
    }
    ec.clear();
    fs::remove_all(dir, ec);
}

// A fresh folder of the test's own, removed afterwards.
class TempFolderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir = fs::temp_directory_path() /
              ("quornel-" + std::to_string(::getpid()) + "-" + info->test_suite_name() + "-" + info->name());
        std::error_code ec;
        RemoveTree(dir, ec); // a run before this one may have left it
        if (ec)
            throw fs::filesystem_error("cannot remove an earlier run's folder", dir, ec);
        fs::create_directories(dir);
    }
    void TearDown() override
    {
        std::error_code ec;
        RemoveTree(dir, ec);
    }

    fs::path dir;
};

} // namespace quornel::testing
