#pragma once

#include "backup/ZipError.h"

#include <gtest/gtest.h>
#include <zip.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

namespace quornel::testing {

namespace fs = std::filesystem;

inline std::string ReadAll(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

inline void WriteAll(const fs::path& path, const std::string& data)
{
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << data;
}

inline fs::path Fixture(const std::string& name)
{
    return fs::path(QUORNEL_TEST_DATA) / "backup" / name;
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

// A zip archive of (name, content) entries built with libzip, deflated.
inline std::string ZipBytes(const std::vector<std::pair<std::string, std::string>>& entries)
{
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* buffer = zip_source_buffer_create(nullptr, 0, 0, &error);
    zip_t* za = zip_open_from_source(buffer, ZIP_TRUNCATE, &error);
    zip_source_keep(buffer);
    for (const auto& [name, content] : entries) {
        zip_source_t* source = zip_source_buffer(za, content.data(), content.size(), 0);
        const zip_int64_t index = zip_file_add(za, name.c_str(), source, 0);
        zip_set_file_compression(za, static_cast<zip_uint64_t>(index), ZIP_CM_DEFLATE, 9);
    }
    zip_close(za);
    zip_stat_t st;
    zip_source_stat(buffer, &st);
    std::string bytes(st.size, '\0');
    zip_source_open(buffer);
    zip_source_read(buffer, bytes.data(), st.size);
    zip_source_close(buffer);
    zip_source_free(buffer);
    zip_error_fini(&error);
    return bytes;
}

struct ErrorLog {
    std::vector<ZipErrorReport> reports;

    ZipErrorHandler Handler()
    {
        return [this](const ZipErrorReport& report) { reports.push_back(report); };
    }
    std::vector<std::string> Files() const
    {
        std::vector<std::string> files;
        for (const auto& report : reports)
            files.push_back(report.fileName);
        return files;
    }
};

// A fresh folder per test, removed afterwards.
class SandboxTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        sandbox = fs::temp_directory_path() /
                  ("quornel-backup-" + std::to_string(::getpid()) + "-" + info->test_suite_name() + "-" + info->name());
        fs::remove_all(sandbox);
        fs::create_directories(sandbox);
    }
    void TearDown() override { fs::remove_all(sandbox); }

    fs::path sandbox;
    ErrorLog errors;
};

} // namespace quornel::testing
