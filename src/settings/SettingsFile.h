#pragma once

#include "common/Errors.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quornel {

// "Unable to write to %s" with the settings file's name.
class SettingsWriteError : public QuornelError {
public:
    explicit SettingsWriteError(const std::string& fileName);
};

// The settings file held in memory, read as the system's INI functions read
// it: section and key names ignore letter case, a repeated key gives its first
// value, ";" starts a comment but "#" does not, and values are cut to 2047
// characters. Reading never fails. Writes change only the memory until
// UpdateFile replaces the whole file at once, so a failed write leaves the old
// file as it was.
class SettingsFile final {
public:
    static constexpr size_t MaxValueLength = 2047;

    // Reads the file if it can; a missing or unreadable file reads as empty.
    explicit SettingsFile(std::string fileName);
    ~SettingsFile();
    SettingsFile(const SettingsFile&) = delete;
    SettingsFile& operator=(const SettingsFile&) = delete;

    std::string ReadString(std::string_view section, std::string_view key, const std::string& fallback = {}) const;
    // A value that is not a decimal integer reads as the fallback.
    int ReadInteger(std::string_view section, std::string_view key, int fallback) const;
    // Every key line of the section in file order, each with the value a read
    // of that key gives.
    std::vector<std::pair<std::string, std::string>> ReadSectionValues(std::string_view section) const;

    void WriteString(std::string_view section, std::string_view key, std::string_view value);
    void WriteInteger(std::string_view section, std::string_view key, int value);
    void EraseSection(std::string_view section);

    // The file as UpdateFile writes it: CR LF line ends, no byte order mark.
    std::string Text() const;
    // Throws SettingsWriteError; the previous file then stays byte for byte.
    void UpdateFile() const;

private:
    struct Store;
    std::string fileName_;
    std::unique_ptr<Store> store_;
};

// A decimal integer with an optional sign, the way integer values are read;
// any other text gives the fallback.
int ParseInteger(std::string_view text, int fallback);

} // namespace quornel
