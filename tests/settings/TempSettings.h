#pragma once

#include "core/AtomicFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace quornel::testing {

// A folder of its own for each test, with the settings file's path in it.
class TempSettingsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir = std::filesystem::temp_directory_path() /
              ("quornel-settings-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        path = (dir / "Quornel.ini").string();
    }
    void TearDown() override
    {
        SetAtomicWriteFaultForTesting(nullptr);
        std::filesystem::remove_all(dir);
    }

    void Put(const std::string& text) const
    {
        std::ofstream(path, std::ios::binary) << text;
    }
    std::string Get() const
    {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    static std::string Fixture(const std::string& name)
    {
        std::ifstream in(std::string(QUORNEL_TEST_DATA) + "/settings/" + name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    std::filesystem::path dir;
    std::string path;
};

} // namespace quornel::testing
