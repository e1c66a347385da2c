#pragma once

#include "platform/AtomicFile.h"
#include "support/TempFolder.h"

#include <string>

namespace quornel::testing {

// A folder of its own for each test, with the settings file's path in it.
class TempSettingsTest : public TempFolderTest {
protected:
    void SetUp() override
    {
        TempFolderTest::SetUp();
        path = (dir / "Quornel.ini").string();
    }
    void TearDown() override
    {
        SetAtomicWriteFaultForTesting(nullptr);
        TempFolderTest::TearDown();
    }

    void Put(const std::string& text) const { WriteBytes(path, text); }
    std::string Get() const { return ReadBytes(path); }
    static std::string Fixture(const std::string& name) { return ReadBytes(fs::path(QUORNEL_TEST_DATA) / "settings" / name); }

    std::string path;
};

} // namespace quornel::testing
