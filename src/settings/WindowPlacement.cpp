/*
 * Keeps the main window's placement in the TForm1 section. Positions are written under a key named
 * for the screen size and under the plain key, and reading prefers the sized one, so a window
 * returns where it was on that screen and otherwise where it was last. WindowPlacementStore's
 * saved_ flag, cleared by Restore and set by each save, makes the destruction save happen only
 * when no close request saved first.
 */
#include "settings/WindowPlacement.h"

#include <array>

namespace quornel {

namespace {

std::string SizedKey(const char* key, ScreenSize screen)
{
    // Example: key NormPos on a 1920 by 1080 screen gives NormPos(1920x1080).
    return Format("%s(%dx%d)", key, screen.width, screen.height);
}

// The text of the key for this screen size, or of the plain key when that is
// missing or empty.
std::string PositionText(const SettingsFile& file, const char* key, ScreenSize screen)
{
    std::string text = file.ReadString(ini::PlacementSection, SizedKey(key, screen));
    if (text.empty())
        text = file.ReadString(ini::PlacementSection, key);
    return text;
}

int WordNumber(const std::vector<std::string>& words, size_t index, int fallback)
{
    // A missing word or one that is not a decimal integer gives fallback.
    return index < words.size() ? ParseInteger(words[index], fallback) : fallback;
}

} // namespace

// Runs of spaces and commas count as one break, and empty words are never made: "10, 20,,30" gives
// 10, 20 and 30.
std::vector<std::string> PositionWords(std::string_view text)
{
    std::vector<std::string> words;
    size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && (text[i] == ' ' || text[i] == ','))
            ++i;
        const size_t start = i;
        while (i < text.size() && text[i] != ' ' && text[i] != ',')
            ++i;
        if (i > start)
            words.emplace_back(text.substr(start, i - start));
    }
    return words;
}

void WritePlacement(SettingsFile& file, const WindowPlacement& p, ScreenSize screen, bool visible)
{
    const char* section = ini::PlacementSection;
    const std::string minMax = Format("%d,%d,%d,%d", p.minX, p.minY, p.maxX, p.maxY);
    const std::string normal = Format("%d,%d,%d,%d", p.normal.left, p.normal.top, p.normal.right, p.normal.bottom);
    // FormVersion is written as 0, which passes the read's test of not being below 0.
    file.WriteInteger(section, "FormVersion", 0);
    file.WriteInteger(section, "Flags", p.flags);
    file.WriteInteger(section, "ShowCmd", p.showCmd);
    file.WriteInteger(section, "PixelsPerInch", p.pixelsPerInch);
    file.WriteString(section, SizedKey("MinMaxPos", screen), minMax);
    file.WriteString(section, "MinMaxPos", minMax);
    file.WriteString(section, SizedKey("NormPos", screen), normal);
    file.WriteString(section, "NormPos", normal);
    file.WriteString(section, "Visible", visible ? "1" : "0");
}

std::optional<WindowPlacement> ReadPlacement(const SettingsFile& file, ScreenSize screen, const WindowPlacement& current)
{
    const char* section = ini::PlacementSection;
    if (file.ReadInteger(section, "FormVersion", 0) < 0)
        return std::nullopt;
    WindowPlacement p = current;
    p.flags = file.ReadInteger(section, "Flags", current.flags);
    const std::string minMaxText = PositionText(file, "MinMaxPos", screen);
    const std::string normalText = PositionText(file, "NormPos", screen);
    p.pixelsPerInch = file.ReadInteger(section, "PixelsPerInch", current.pixelsPerInch);

    const std::vector<std::string> minMax = PositionWords(minMaxText);
    // Missing minimised and maximised positions read as 0, while missing parts of the normal
    // rectangle keep current's values.
    p.minX = WordNumber(minMax, 0, 0);
    p.minY = WordNumber(minMax, 1, 0);
    p.maxX = WordNumber(minMax, 2, 0);
    p.maxY = WordNumber(minMax, 3, 0);
    const std::vector<std::string> normal = PositionWords(normalText);
    p.normal.left = WordNumber(normal, 0, current.normal.left);
    p.normal.top = WordNumber(normal, 1, current.normal.top);
    p.normal.right = WordNumber(normal, 2, current.normal.right);
    p.normal.bottom = WordNumber(normal, 3, current.normal.bottom);

    // Both tests come after all the parsing. Example: NormPos 100,50,100,400 has left equal to
    // right and is refused, as is a file saved at 120 pixels per inch when current has 96.
    if (minMaxText.empty() && normalText.empty())
        return std::nullopt;
    if (p.pixelsPerInch != current.pixelsPerInch || p.normal.left >= p.normal.right)
        return std::nullopt;
    return p;
}

std::optional<WindowPlacement> WindowPlacementStore::Restore(ScreenSize screen, const WindowPlacement& current)
{
    // Clearing the flag makes SaveAtDestroy write unless a close request saves first.
    saved_ = false;
    return ReadPlacement(file_, screen, current);
}

void WindowPlacementStore::SaveAtCloseRequest(const WindowPlacement& placement, ScreenSize screen)
{
    WritePlacement(file_, placement, screen, false);
    saved_ = true;
}

void WindowPlacementStore::SaveAtDestroy(const WindowPlacement& placement, ScreenSize screen)
{
    if (saved_)
        return;
    WritePlacement(file_, placement, screen, true);
    saved_ = true;
    // saved_ is already set when UpdateFile throws, so a second call does not write again.
    file_.UpdateFile();
}

} // namespace quornel
