/*
 * Checks the text helpers with no translator set and with a scripted one. Fill puts numbered
 * arguments into a pattern. Tr and TrCount ask the installed translator, or keep the English, and
 * then fill in the count. A FileWriteError message goes through the same translation before its
 * parts are filled.
 */
#include "common/Translate.h"
#include "platform/AtomicFile.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>

namespace quornel {
namespace {

TEST(Fill, PutsEachArgumentInItsPlaceOnce)
{
    // Fill fills each %N in a single pass. Argument text is not scanned again, numbers with no
    // argument stay as written, and a '%' not followed by a digit is copied.
    const struct {
        const char* pattern;
        std::initializer_list<std::string_view> args;
        const char* expected;
    } cases[] = {
        {"%1 and %2", {"a", "b"}, "a and b"},
        {"%2 before %1", {"a", "b"}, "b before a"},           // a translation may turn the order round
        {"%1%1", {"x"}, "xx"},
        {"cannot read %1: %2", {"%2.vdf", "gone"}, "cannot read %2.vdf: gone"}, // an argument's own %2 stays
        {"%1 of %3", {"a"}, "a of %3"},                       // nothing to put there
        {"100% sure, %1", {"yes"}, "100% sure, yes"},
        {"ends with %", {}, "ends with %"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Fill(c.pattern, c.args), c.expected) << c.pattern;
}

TEST(Tr, EnglishAsWrittenWithoutATranslator)
{
    // The Translated fixture removes its translator in TearDown, so this precondition holds
    // whatever order the tests run in.
    ASSERT_EQ(CurrentTranslator(), nullptr);
    EXPECT_EQ(Tr("list", "are you sure?"), "are you sure?");
    // The fourth argument fills %n. The disambiguation is null here.
    EXPECT_EQ(Tr("status", "not one of the %n servers asked", nullptr, 12), "not one of the 12 servers asked");
    // The singular is chosen only for a count of 1, so 0 takes the plural. The %1 placeholder is
    // left for a later Fill.
    EXPECT_EQ(TrCount("favorites", "wrote %n server into %1", "wrote %n servers into %1", 1), "wrote 1 server into %1");
    EXPECT_EQ(TrCount("favorites", "wrote %n server into %1", "wrote %n servers into %1", 0), "wrote 0 servers into %1");
    EXPECT_EQ(TrCount("favorites", "%n server", "%n servers", 3), "3 servers");
}

// The window's translation stands in: it is asked with the English text for
// one (the plural is its translators' note) and the count.
std::string Scripted(const char* context, const char* text, const char* disambiguation, int n)
{
    // Every input is echoed joined by '|', with "-" for a null disambiguation. This lets the
    // expectations see exactly what the translator was asked. One text instead gets a reordered
    // German pattern.
    const std::string source(text);
    if (source == "cannot create %1: %2")
        return "%2 — %1 nicht angelegt";
    return std::string(context) + "|" + source + "|" + (disambiguation ? disambiguation : "-") + "|" + std::to_string(n);
}

class Translated : public ::testing::Test {
protected:
    void SetUp() override { SetTranslator(&Scripted); }
    void TearDown() override { SetTranslator(nullptr); }
};

TEST_F(Translated, TextsGoThroughTheTranslatorBeforeTheirPartsAreFilledIn)
{
    // Tr without a count passes -1 as n.
    EXPECT_EQ(Tr("list", "Confirm"), "list|Confirm|-|-1");
    EXPECT_EQ(TrCount("find", "after %n server", "after %n servers", 7), "find|after %n server|after %n servers|7");
    const FileWriteError error(FileWriteError::Stage::Create, ENOENT, "/x/%1.vdf");
    // The translated pattern is filled with %2 as the system error text and %1 as the path. The
    // path's own "%1" stays literal, because Fill does not rescan what it inserts.
    EXPECT_EQ(std::string(error.what()), SystemErrorText(ENOENT) + " — /x/%1.vdf nicht angelegt");
}

} // namespace
} // namespace quornel
