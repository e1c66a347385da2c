/*
 * Tests the IPv4 text checks: ValidateIPAddress with its exact messages and error kinds,
 * IsStrictIPv4 as a quick yes or no that must agree with it, the ipv4 helper pieces, and
 * ParseDottedQuad. Assertion messages carry a file-and-line tail, so the test reads that line of
 * Ipv4.cpp back to confirm it holds the message text.
 */
#include "address/Ipv4.h"
#include "common/DottedQuad.h"

#include <gtest/gtest.h>

#include <fstream>
#include <random>
#include <regex>

namespace quornel {
namespace {

struct Rejection {
    std::string text;
    std::string message; // an assertion's without its "(Ipv4.cpp, line n)" tail
    bool assertion;
};

// Gives the error text of ValidateIPAddress for text, or "accepted" when it throws nothing.
std::string Message(std::string_view text)
{
    try {
        ValidateIPAddress(text);
    } catch (const QuornelError& e) {
        return e.what();
    }
    return "accepted";
}

// The line of Ipv4.cpp with that number.
std::string SourceLine(int number)
{
    // The source file is found relative to the test data directory, so the test needs the source
    // tree beside it.
    std::ifstream source(std::string(QUORNEL_TEST_DATA) + "/../../src/address/Ipv4.cpp");
    std::string line;
    for (int i = 0; i < number && std::getline(source, line); ++i) {
    }
    return line;
}

// An assertion's message is "MESSAGE (Ipv4.cpp, line N)", N the line of the
// check that raised it: that line holds the message's own text.
void ExpectAssertionMessage(const std::string& message, const std::string& expected, const std::string& checkText)
{
    std::smatch m;
    // Group 1 is the message and group 2 the line number.
    ASSERT_TRUE(std::regex_match(message, m, std::regex(R"((.*) \(Ipv4\.cpp, line ([0-9]+)\))"))) << message;
    EXPECT_EQ(m[1].str(), expected);
    EXPECT_NE(SourceLine(std::stoi(m[2].str())).find(checkText), std::string::npos) << message;
}

TEST(ValidateIPAddress, AcceptsStrictDottedQuads)
{
    for (const char* text : {"0.0.0.0", "1.2.3.4", "10.0.0.1", "192.168.0.1", "255.255.255.255", "1.2.3.0"}) {
        EXPECT_NO_THROW(ValidateIPAddress(text)) << text;
        EXPECT_TRUE(IsStrictIPv4(text)) << text;
    }
}

TEST(ValidateIPAddress, RejectsWithTheFirstFaultInOrder)
{
    const std::string pieces = "IPAddress must include 4 pieces of length 1..3. IPAddressString[";
    const std::string symbols = "IP Address contains illegal symbols. IPAddressString[";
    // The expected message for "300.x.1.1" is the range one although the text also holds a letter,
    // which pins the order in which faults are checked.
    const std::vector<Rejection> cases = {
        {"1.2.3.256", "Triplets must be of range 0..255  IPAddressString[1.2.3.256]", false},
        {"1.2.3.04", "Leading zero not allowed. IPAddressString[1.2.3.04]", false},
        {"1.2.3.4444", pieces + "1.2.3.4444]", false},
        {"1.2..3", pieces + "1.2..3]", false},
        {"1.2.3.", pieces + "1.2.3.]", false},
        {"1.2.3.a", symbols + "1.2.3.a]", false},
        {"1.2.3.-1", symbols + "1.2.3.-1]", false},
        {"+1.2.3.4", symbols + "+1.2.3.4]", false},
        {"1.2.3.4 ", symbols + "1.2.3.4 ]", false},
        {"300.x.1.1", "Triplets must be of range 0..255  IPAddressString[300.x.1.1]", false},
        {"00.1.2.3", "Leading zero not allowed. IPAddressString[00.1.2.3]", false},
        {"1.2.3", "Must include exactly 3 dots! [1.2.3]", true},
        {"1.2.3.4.5", "Must include exactly 3 dots! [1.2.3.4.5]", true},
        {"localhost", "Must include exactly 3 dots! [localhost]", true},
        {"", "Must include exactly 3 dots! []", true},
        {"1111.2222.3.4444", "Illegal length for IPString![1111.2222.3.4444(16)]", true},
    };
    for (const Rejection& c : cases) {
        const std::string message = Message(c.text);
        EXPECT_FALSE(IsStrictIPv4(c.text)) << c.text;
        if (c.assertion) {
            // The dots and length assertions are told apart by how their message starts, to know
            // which format text their source line must contain.
            const bool dots = c.message.starts_with("Must include");
            ExpectAssertionMessage(message, c.message, dots ? "Must include exactly 3 dots!" : "Illegal length for IPString![%1(%2)]");
            EXPECT_THROW(ValidateIPAddress(c.text), AssertionError) << c.text;
        } else {
            EXPECT_EQ(message, c.message) << c.text;
            EXPECT_THROW(ValidateIPAddress(c.text), PlainError) << c.text;
        }
    }
}

TEST(ValidateIPAddress, ErrorKindsCanBeToldApart)
{
    EXPECT_THROW(ValidateIPAddress("1.2.3"), AssertionError);
    EXPECT_THROW(ValidateIPAddress("1.2.3.256"), PlainError);
}

TEST(ValidateIPAddress, CheckPaddedPiecesGuardsDirectUse)
{
    try {
        // Called directly with a padded string of length 5, it must raise its own length assertion
        // naming the text and the length.
        ipv4::CheckPaddedPieces("00100", "1.2");
        FAIL();
    } catch (const AssertionError& e) {
        ExpectAssertionMessage(e.what(), "Illegal length for IPString![1.2 (Length:5) ]", "(Length:%2) ]");
    }
    // Each piece is left-padded to three digits: 10, 0, 12 and 255 give "010", "000", "012" and
    // "255".
    EXPECT_EQ(ipv4::PaddedPieces("10.0.12.255"), "010000012255");
    EXPECT_TRUE(ipv4::IsDigitsOnly(""));
}

TEST(ParseDottedQuad, GivesTheAddressAsOneNumber)
{
    // The first piece is the highest byte: 10, 0, 12 and 255 are 0x0a, 0x00, 0x0c and 0xff.
    EXPECT_EQ(ParseDottedQuad("10.0.12.255"), 0x0a000cffu);
    EXPECT_EQ(ParseDottedQuad("0.0.0.0"), 0u);
    EXPECT_EQ(ParseDottedQuad("255.255.255.255"), 0xffffffffu);
    // Anything but a bare strict quad gives no value, such as a port, surrounding space, a leading
    // zero or a piece above 255.
    for (const char* text : {"1.2.3.4:27015", " 1.2.3.4", "1.2.3.04", "1.2.3.4.", "1.2.3.1000", "1.2.3.256", "1..2.3", ""})
        EXPECT_EQ(ParseDottedQuad(text), std::nullopt) << text;
}

// The quick check used on hot paths agrees with the full one.
TEST(IsStrictIPv4, AgreesWithValidateIPAddress)
{
    // A fixed seed keeps the 200000 random strings the same on every run.
    std::mt19937 rng(7);
    // The dot appears twice so that dotted shapes come up more often. Lengths run from 0 to 16,
    // just past the 15 a quad can reach.
    const std::string alphabet = "0123456789..a -+";
    for (int i = 0; i < 200000; ++i) {
        std::string text;
        const int length = static_cast<int>(rng() % 17);
        for (int j = 0; j < length; ++j)
            text.push_back(alphabet[rng() % alphabet.size()]);
        bool accepted = true;
        try {
            ValidateIPAddress(text);
        } catch (const QuornelError&) {
            accepted = false;
        }
        ASSERT_EQ(IsStrictIPv4(text), accepted) << text;
    }
}

} // namespace
} // namespace quornel
