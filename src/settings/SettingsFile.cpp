#include "settings/SettingsFile.h"

#include "common/Translate.h"
#include "common/WholeNumber.h"
#include "platform/AtomicFile.h"
#include "platform/WholeFile.h"

#include <SimpleIni.h>

#include <algorithm>
#include <limits>

namespace quornel {

namespace {

// SimpleIni skips lines starting with "#" as comments, where the system's INI
// functions read them as keys. Such lines are handed to it behind this marker,
// and a line that starts with the marker itself gets a second one, so that
// taking one marker off again gives back the original text.
constexpr char KeyMarker = '\x01';

bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

// A "[" line without "]" is no section header: SimpleIni would skip it but
// take the next lines into a section named by the broken line and what follows
// it, which a save then writes as a header spread over two lines, growing at
// every close. Behind the marker it reads as the ordinary line it is.
bool IsBrokenSectionLine(std::string_view text, size_t pos)
{
    const size_t end = text.find_first_of(std::string_view("\r\n]\0", 4), pos);
    return end == std::string_view::npos || text[end] != ']';
}

std::string MarkHashLines(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    bool lineStart = true;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (lineStart && (c == '#' || c == KeyMarker || (c == '[' && IsBrokenSectionLine(text, i))))
            out += KeyMarker;
        out += c;
        if (c == '\r' || c == '\n')
            lineStart = true;
        else if (!IsBlank(c))
            lineStart = false;
    }
    return out;
}

std::string UnmarkKey(const char* key)
{
    std::string name = key ? key : "";
    if (!name.empty() && name.front() == KeyMarker)
        name.erase(0, 1);
    return name;
}

// SimpleIni writes keys at the start of their lines, so a marker can only stand
// there; its newline is replaced by CR LF on the way.
std::string FileTextFromSaved(std::string_view saved)
{
    std::string out;
    out.reserve(saved.size() + saved.size() / 16);
    bool lineStart = true;
    for (const char c : saved) {
        if (c == '\r')
            continue;
        if (c == '\n') {
            out += "\r\n";
            lineStart = true;
            continue;
        }
        if (!(lineStart && c == KeyMarker))
            out += c;
        lineStart = false;
    }
    return out;
}

std::string KeyName(std::string_view key)
{
    std::string name(key);
    if (!name.empty() && (name.front() == '#' || name.front() == KeyMarker))
        name.insert(name.begin(), KeyMarker);
    return name;
}

std::string Limited(const char* value)
{
    std::string text = value ? value : "";
    if (text.size() > SettingsFile::MaxValueLength)
        text.resize(SettingsFile::MaxValueLength);
    return text;
}

} // namespace

int ParseInteger(std::string_view text, int fallback)
{
    const std::optional<int64_t> value =
        ParseWholeNumber(text, std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), Sign::Allowed);
    return value ? static_cast<int>(*value) : fallback;
}

SettingsWriteError::SettingsWriteError(const std::string& fileName) : QuornelError(Fill(Tr("settings", "Unable to write to %1"), {fileName}))
{
}

struct SettingsFile::Store {
    CSimpleIniA ini{false, true, false}; // not UTF-8 marked, repeated keys kept, no multi-line values
};

SettingsFile::SettingsFile(std::string fileName) : fileName_(std::move(fileName)), store_(std::make_unique<Store>())
{
    store_->ini.SetSpaces(false);
    // Whatever the reason a file cannot be read (missing, a folder, no
    // access), it reads as no file.
    std::string text;
    if (ReadWholeFile(fileName_, text) != 0)
        return;
    if (store_->ini.LoadData(MarkHashLines(text)) < 0)
        store_->ini.Reset();
}

SettingsFile::~SettingsFile() = default;

std::string SettingsFile::ReadString(std::string_view section, std::string_view key, const std::string& fallback) const
{
    const std::string sectionName(section);
    const std::string keyName = KeyName(key);
    const char* value = store_->ini.GetValue(sectionName.c_str(), keyName.c_str(), nullptr);
    return value ? Limited(value) : fallback;
}

int SettingsFile::ReadInteger(std::string_view section, std::string_view key, int fallback) const
{
    return ParseInteger(ReadString(section, key), fallback);
}

std::vector<std::pair<std::string, std::string>> SettingsFile::ReadSectionValues(std::string_view section) const
{
    const std::string sectionName(section);
    CSimpleIniA::TNamesDepend keys;
    store_->ini.GetAllKeys(sectionName.c_str(), keys);

    // Each line of a repeated key is listed, with the key's first value.
    struct Line {
        int order;
        const char* key;
        const char* firstValue;
    };
    std::vector<Line> lines;
    for (const CSimpleIniA::Entry& key : keys) {
        CSimpleIniA::TNamesDepend values;
        store_->ini.GetAllValues(sectionName.c_str(), key.pItem, values);
        values.sort(CSimpleIniA::Entry::LoadOrder());
        for (const CSimpleIniA::Entry& value : values)
            lines.push_back({value.nOrder, key.pItem, values.front().pItem});
    }
    std::sort(lines.begin(), lines.end(), [](const Line& a, const Line& b) { return a.order < b.order; });

    std::vector<std::pair<std::string, std::string>> pairs;
    pairs.reserve(lines.size());
    for (const Line& line : lines)
        pairs.emplace_back(UnmarkKey(line.key), Limited(line.firstValue));
    return pairs;
}

void SettingsFile::WriteString(std::string_view section, std::string_view key, std::string_view value)
{
    // A line break would end the entry and start a line of its own.
    value = value.substr(0, value.find_first_of("\r\n"));
    const std::string sectionName(section);
    const std::string keyName = KeyName(key);
    const std::string text(value);
    store_->ini.SetValue(sectionName.c_str(), keyName.c_str(), text.c_str(), nullptr, true);
}

void SettingsFile::WriteInteger(std::string_view section, std::string_view key, int value)
{
    WriteString(section, key, std::to_string(value));
}

void SettingsFile::EraseSection(std::string_view section)
{
    const std::string sectionName(section);
    store_->ini.Delete(sectionName.c_str(), nullptr);
}

std::string SettingsFile::Text() const
{
    std::string saved;
    store_->ini.Save(saved, false);
    return FileTextFromSaved(saved);
}

void SettingsFile::UpdateFile() const
{
    try {
        AtomicWriteFile(fileName_, Text());
    } catch (const FileWriteError&) {
        throw SettingsWriteError(fileName_);
    }
}

} // namespace quornel
