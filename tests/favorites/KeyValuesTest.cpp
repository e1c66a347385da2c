/*
 * Tests the KeyValues text parser by flattening each parsed tree into a one-line string with Dump
 * and comparing that string with the expected form. Well-formed inputs must parse without a fault.
 * Malformed ones must keep every node read before the first fault and describe that fault by line
 * and column. Further tests bound the nesting depth, check FindValue's case-insensitive lookup of
 * the last match, and read a document after it was moved. A last test feeds random bytes and
 * checks that the fault's position and the node count stay in range.
 */
#include "favorites/KeyValues.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace quornel {
namespace {

// The tree in one line: key=value for a value, key{...} for a block, with the
// closing brace only when the block was closed.
void Dump(const KeyValues& doc, const KeyValuesNode& block, std::string& out)
{
    // Walks the children of block depth first; siblings are separated by a space, but no space
    // follows an opening brace.
    for (const KeyValuesNode& node : doc.Children(block)) {
        if (!out.empty() && out.back() != '{')
            out += ' ';
        out.append(node.key);
        if (!node.isBlock) {
            out += '=';
            out.append(node.value);
            continue;
        }
        out += '{';
        Dump(doc, node, out);
        // An unclosed block gets no closing brace, so a fault case's tree shows where reading
        // stopped, e.g. a{b=c for a block cut short.
        if (node.closed)
            out += '}';
    }
}

std::string Dump(const KeyValues& doc)
{
    std::string out;
    Dump(doc, doc.Root(), out);
    return out;
}

struct TreeCase {
    const char* label;
    std::string text;
    std::string tree;
};

TEST(KeyValues, ReadsTheTextForms)
{
    // The expected trees show that comments and condition tags are dropped, known escapes are
    // decoded while an unknown one like \q keeps its backslash, a NUL ends the input, and CR alone
    // ends a line.
    const TreeCase cases[] = {
        {"quoted", "\"a\" \"b\"\n\"c\"\t\t\"d\"", "a=b c=d"},
        {"unquoted", "a b\nkey\tvalue", "a=b key=value"},
        {"braces anywhere", "\"a\"{\"b\" \"c\"}\"d\"{}e{f g}", "a{b=c} d{} e{f=g}"},
        {"empty block on one line", "\"Filters\"\n{\n\t\"history\"\t{}\n}\n", "Filters{history{}}"},
        {"comments", "// head\n\"a\" \"b\" // tail\n// \"c\" \"d\"\n\"e\" \"//f\"", "a=b e=//f"},
        {"escapes", "\"a\" \"x\\\"y\\\\z\\nw\\tv\\q\"", "a=x\"y\\z\nw\tv\\q"},
        {"condition tags skipped", "\"a\" \"b\" [$WIN32]\n\"c\" [!$X360] \"d\"\n\"e\" [$WIN32||$OSX] { \"f\" \"g\" }", "a=b c=d e{f=g}"},
        {"a bracket that is no condition", "\"a\" [x]", "a=[x]"},
        {"CR line ends", "\"a\"\r{\r\"b\" \"c\"\r}\r", "a{b=c}"},
        {"CR LF line ends", "\"a\"\r\n{\r\n\"b\" \"c\"\r\n}\r\n", "a{b=c}"},
        {"NUL ends the data", std::string("\"a\" \"b\"\0\"c\" \"d\"", 15), "a=b"},
        {"byte order mark", "\xEF\xBB\xBF\"a\" \"b\"", "a=b"},
        {"empty strings and 8-bit bytes", "\"\" \"\"\n\"n\xE9\" \"\xFF\"", "= n\xE9=\xFF"},
        {"a quoted string across lines", "\"a\" \"b\nc\"", "a=b\nc"},
        {"empty input", "", ""},
    };
    for (const TreeCase& c : cases) {
        const KeyValues doc = KeyValues::Parse(c.text);
        EXPECT_EQ(Dump(doc), c.tree) << c.label;
        // The message dereferences Fault(), but gtest builds it only when the expectation fails,
        // which is only when a fault exists.
        EXPECT_FALSE(doc.Fault()) << c.label << ": " << doc.Fault()->Describe();
    }
}

struct FaultCase {
    const char* label;
    std::string text;
    std::string tree;     // what was read before the fault
    std::string describe; // the fault
};

TEST(KeyValues, MalformedInputKeepsWhatPrecedesTheFirstFault)
{
    // Lines and columns count from 1. In the NUL case the NUL sits at offset 13, so the fault is
    // at column 14, and the block's brace at offset 4 is column 5.
    const FaultCase cases[] = {
        {"unclosed quote", "\"a\" \"b\"\n\"c\" \"unclosed", "a=b", "line 2, column 5: unclosed quote"},
        {"unclosed quote in a block", "\"a\" {\n\"b\" \"c\"\n\"d\" \"e", "a{b=c", "line 3, column 5: unclosed quote"},
        {"unclosed block", "\"a\" {\n \"b\" { \"c\" \"d\" }\n \"e\" {\n", "a{b{c=d} e{",
         "line 4, column 1: block opened at line 3, column 6 is not closed"},
        {"stray closing brace", "\"a\" \"b\"\r\n}\r\n\"c\" \"d\"", "a=b", "line 2, column 1: closing brace without an open block"},
        {"lone CR lines count", "\"a\"\r\"b\"\r\r}\r}", "a=b", "line 4, column 1: closing brace without an open block"},
        {"brace without a key", "{ \"a\" \"b\" }", "", "line 1, column 1: opening brace without a key"},
        {"key before a closing brace", "\"x\" { \"a\" }", "x{", "line 1, column 11: key without a value"},
        {"key at the end", "\"a\" \"b\"\n\"c\"", "a=b", "line 2, column 4: key without a value"},
        {"unclosed condition", "\"a\" \"b\" [$WIN32\n\"c\" \"d\"", "a=b", "line 1, column 9: unclosed condition tag"},
        {"NUL inside a block", std::string("\"a\" { \"b\" \"c\"\0 }", 16), "a{b=c", "line 1, column 14: block opened at line 1, column 5 is not closed"},
    };
    for (const FaultCase& c : cases) {
        const KeyValues doc = KeyValues::Parse(c.text);
        EXPECT_EQ(Dump(doc), c.tree) << c.label;
        ASSERT_TRUE(doc.Fault()) << c.label;
        EXPECT_EQ(doc.Fault()->Describe(), c.describe) << c.label;
    }
}

TEST(KeyValues, NestingIsBounded)
{
    const auto nested = [](int depth) {
        std::string text;
        for (int i = 0; i < depth; ++i)
            text += "k{";
        text += "a b";
        text.append(static_cast<size_t>(depth), '}');
        return text;
    };
    // Exactly MaxDepth nested blocks still parse; one more is a fault.
    const KeyValues deepest = KeyValues::Parse(nested(KeyValues::MaxDepth));
    EXPECT_FALSE(deepest.Fault());

    const KeyValues tooDeep = KeyValues::Parse(nested(KeyValues::MaxDepth + 1));
    ASSERT_TRUE(tooDeep.Fault());
    EXPECT_EQ(tooDeep.Fault()->what, "blocks nested deeper than 256");
    // Each level adds the two bytes k{, so the brace of level MaxDepth + 1 sits at 0-based offset
    // 2 * MaxDepth + 1, which is 513 for 256.
    EXPECT_EQ(tooDeep.Fault()->offset, size_t{2} * KeyValues::MaxDepth + 1);

    // A million opening braces: a fault, not a stack overflow.
    EXPECT_TRUE(KeyValues::Parse(nested(1'000'000)).Fault());
}

TEST(KeyValues, FindValueIgnoresCaseAndTakesTheLast)
{
    // NAME and then Name both match name, and the later one wins, giving y; a block under a key is
    // no value, while an empty string is a present value.
    const KeyValues doc = KeyValues::Parse("e { \"NAME\" \"x\" \"Name\" \"y\" \"address\" { } \"gamedir\" \"\" }");
    const KeyValuesNode& entry = *doc.Children(doc.Root()).begin();
    EXPECT_EQ(doc.FindValue(entry, "name"), "y");
    EXPECT_EQ(doc.FindValue(entry, "address"), std::nullopt); // a block, not a value
    EXPECT_EQ(doc.FindValue(entry, "gamedir"), "");
    EXPECT_EQ(doc.FindValue(entry, "map"), std::nullopt);
}

TEST(KeyValues, ViewsSurviveAMoveOfTheDocument)
{
    // Covers a plain value and one with an escape; both must read correctly from the document they
    // were moved into.
    KeyValues doc = KeyValues::Parse("\"a\" \"b\" \"c\" \"x\\\"y\"");
    const KeyValues moved = std::move(doc);
    EXPECT_EQ(Dump(moved), "a=b c=x\"y");
}

// Random text made of the characters that matter must always end reading with
// a sound tree and a fault inside the data; the sanitizers watch the rest.
TEST(KeyValues, ArbitraryBytesNeverBreakTheReader)
{
    // Only the bytes that steer the parser, NUL included, so random text reaches its edge cases
    // often.
    const std::string alphabet = std::string("\"{}\\/[$!]\n\r\t ab") + '\0';
    // A fixed seed makes every run feed the same inputs, so a failure repeats.
    std::mt19937 random(20240611);
    for (int round = 0; round < 3000; ++round) {
        // Lengths from 0 to 63 bytes.
        std::string text(random() % 64, ' ');
        for (char& c : text)
            c = alphabet[random() % alphabet.size()];
        const KeyValues doc = KeyValues::Parse(text);
        if (doc.Fault()) {
            EXPECT_LE(doc.Fault()->offset, text.size()) << text;
            EXPECT_GE(doc.Fault()->line, 1u);
        }
        std::string tree;
        // Dumping follows every child link of the tree, so a broken link shows up here under the
        // sanitizers.
        Dump(doc, doc.Root(), tree);
        // The node count may not exceed the input length plus the root, so no input can make nodes
        // out of nothing.
        EXPECT_LE(doc.NodeCount(), text.size() + 1);
    }
}

} // namespace
} // namespace quornel
