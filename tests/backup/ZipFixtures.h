/*
 * Shared setup for the backup tests. SandboxTest gives each test a fresh temporary folder and an
 * ErrorLog whose Handler is passed to the pack and unpack calls, so each test can inspect the
 * reports afterwards. ZipBytes builds archives in memory with libzip, so tests can write them, cut
 * them or patch their bytes. Fixture points at prepared archives in the test data folder.
 */
#pragma once

#include "backup/ZipError.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <zip.h>

#include <string>
#include <utility>
#include <vector>

namespace quornel::testing {

inline fs::path Fixture(const std::string& name)
{
    return fs::path(QUORNEL_TEST_DATA) / "backup" / name;
}

// A zip archive of (name, content) entries built with libzip, deflated.
inline std::string ZipBytes(const std::vector<std::pair<std::string, std::string>>& entries)
{
    zip_error_t error;
    zip_error_init(&error);
    // An empty growable buffer becomes the archive's storage; zip_source_keep adds a reference so
    // zip_close does not free it and the bytes can be read back.
    zip_source_t* buffer = zip_source_buffer_create(nullptr, 0, 0, &error);
    zip_t* za = zip_open_from_source(buffer, ZIP_TRUNCATE, &error);
    zip_source_keep(buffer);
    for (const auto& [name, content] : entries) {
        // The source does not copy content; the entries vector must outlive zip_close, which it
        // does here.
        zip_source_t* source = zip_source_buffer(za, content.data(), content.size(), 0);
        const zip_int64_t index = zip_file_add(za, name.c_str(), source, 0);
        // Level 9 deflate, matching the maximum compression that PackIntoZip is expected to use.
        zip_set_file_compression(za, static_cast<zip_uint64_t>(index), ZIP_CM_DEFLATE, 9);
    }
    // zip_close writes the whole archive into the kept buffer.
    zip_close(za);
    zip_stat_t st;
    // The buffer's stat gives the archive's final size, which sizes the string read back.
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

    // The handler captures this, so the ErrorLog must outlive every call that uses it.
    ZipErrorHandler Handler()
    {
        return [this](const ZipErrorReport& report) { reports.push_back(report); };
    }
    // File names in the order the reports arrived.
    std::vector<std::string> Files() const
    {
        std::vector<std::string> files;
        for (const auto& report : reports)
            files.push_back(report.fileName);
        return files;
    }
};

// A fresh folder per test with the zip error reports it collects.
class SandboxTest : public TempFolderTest {
protected:
    ErrorLog errors;
};

} // namespace quornel::testing
