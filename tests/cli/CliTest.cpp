/*
 * Drives the command line through RunCliWith, which returns the exit code and both output streams,
 * and checks what a caller can rely on. Operations run left to right on one shared list. A failing
 * operation exits with 1 but keeps what was already printed. A usage error exits with 2, writes
 * nothing to standard output and runs no operation. The help text is checked for its width and
 * column layout, and --version is answered only when it stands alone.
 */
#include "cli/Cli.h"
#include "Version.h"
#include "support/CliRun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <sstream>
#include <string>

namespace quornel::cli {
namespace {

using Result = testing::CliResult;
using testing::RunCliWith;

TEST(Cli, RunsOperationsLeftToRightOnOneList)
{
    const Result r = RunCliWith({"add", "1.2.3.4:27016 ; my server", "add", "game.example:27017", "add", "5.6.7.8", "list"});
    EXPECT_EQ(r.code, 0);
    EXPECT_EQ(r.out, "1\t1.2.3.4:27016\tmy server\n2\t10.0.0.5:27017\tgame.example\n3\t5.6.7.8:27015\t\n");
    EXPECT_EQ(r.err, "");
}

TEST(Cli, PrintFormsAndSorting)
{
    // A row without a name still prints its line, so the two rows give "A" and then an empty line.
    EXPECT_EQ(RunCliWith({"add", "1.2.3.4;A", "add", "5.6.7.8", "print", "names"}).out, "A\n\n");
    // A comma separates the name just as a semicolon does. The bare print writes the tab and name
    // only when the row has a name.
    EXPECT_EQ(RunCliWith({"add", "1.2.3.4,my server", "add", "5.6.7.8", "print"}).out, "1.2.3.4:27015\tmy server\n5.6.7.8:27015\n");
    EXPECT_EQ(RunCliWith({"add", "10.0.0.2", "add", "9.0.0.1", "sort", "address", "print", "addresses"}).out, "9.0.0.1:27015\n10.0.0.2:27015\n");
    EXPECT_EQ(RunCliWith({"add", "10.0.0.2", "add", "9.0.0.1", "sort", "address", "sort", "address", "print", "addresses"}).out,
              "10.0.0.2:27015\n9.0.0.1:27015\n");
    // "print" does not swallow a following operation.
    EXPECT_EQ(RunCliWith({"add", "1.2.3.4", "print", "count"}).out, "1.2.3.4:27015\n1\n");
}

TEST(Cli, AnErrorStopsTheRunAfterWhatWasPrinted)
{
    Result r = RunCliWith({"check-ip", "1.2.3.256"});
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.err, "quornel-cli: Triplets must be of range 0..255  IPAddressString[1.2.3.256]\n");

    // The empty host in ":27015" fails at the lookup, after the first list has already written row
    // 1, which stays on standard output.
    r = RunCliWith({"add", "1.2.3.4", "list", "add", ":27015", "list"});
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.out, "1\t1.2.3.4:27015\t\n");
    EXPECT_EQ(r.err, "quornel-cli: DNS lookup: invalid host name.\n");

    r = RunCliWith({"add", "nowhere.invalid", "list"});
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.err, "quornel-cli: host lookup failed !\n");
    EXPECT_EQ(RunCliWith({"check-ip", "1.2.3.4"}).code, 0);
}

TEST(Cli, AnAddOfSeveralLinesPastesThem)
{
    // Each line a row, as the paste makes them: never one name holding a line
    // break, which the export would write into the file.
    const Result r = RunCliWith({"add", "1.2.3.4;a\r\n\"address\" \"6.6.6.6:27015\"\r\ngame.example, b", "add", "5.6.7.8 ; c\r\n", "list"});
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out, "1\t1.2.3.4:27015\ta\n2\t10.0.0.5:27015\tb\n3\t5.6.7.8:27015\tc\n");
    // The line in the quoted key-value form is not read as a row. It goes to standard error as
    // given, with its CR LF, and the exit code stays 0.
    EXPECT_EQ(r.err, "\"address\" \"6.6.6.6:27015\"\r\n");
}

TEST(Cli, UsageErrorsRunNothing)
{
    // Each case is rejected before anything runs, so even {"list", "add"}, whose first operation
    // is complete, prints no list.
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {}, {"frobnicate"}, {"add"}, {"list", "add"}, {"add", "1.2.3.4", "sort", "line"}, {"list", "--bogus"}}) {
        const Result r = RunCliWith(args);
        SCOPED_TRACE(args.empty() ? std::string("(none)") : args.back());
        EXPECT_EQ(r.code, 2);
        EXPECT_EQ(r.out, "");
        // The one error and where to read on, not the whole help.
        EXPECT_TRUE(r.err.starts_with("quornel-cli: ")) << r.err;
        // Exactly two line ends: the one error line and the pointer to --help.
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 2) << r.err;
        EXPECT_TRUE(r.err.ends_with("Try 'quornel-cli --help' for more information.\n")) << r.err;
    }
    const Result help = RunCliWith({"--help"});
    EXPECT_EQ(help.code, 0);
    EXPECT_NE(help.out.find("usage:"), std::string::npos);
}

TEST(Cli, HelpFitsEightyColumns)
{
    std::istringstream help(RunCliWith({"--help"}).out);
    int lines = 0;
    for (std::string line; std::getline(help, line); ++lines)
        EXPECT_LE(line.size(), 80u) << line;
    // Requiring more than 20 lines stops an empty help from passing the width check.
    EXPECT_GT(lines, 20);
}

// Each operation in --help: its usage at the third column (continued at the
// seventh), then its description in the column of its own. An option shown in
// the description column reads as prose, not as part of the syntax.
TEST(Cli, HelpShowsEveryOptionInItsOperationsUsage)
{
    const OperationTable table = AllOperations();
    std::istringstream help(RunCliWith({"--help"}).out);
    std::map<std::string, std::string> usages;
    std::string current;
    bool inOperations = false;
    for (std::string line; std::getline(help, line);) {
        if (line == "operations:") {
            inOperations = true;
        } else if (!inOperations || line.empty()) {
            // A blank line ends the operations section; lines before the heading are skipped.
            inOperations = inOperations && !line.empty();
        } else if (line.find_first_not_of(' ') == 2) {
            // The usage runs from the third column up to the first double space, where a
            // description on the same line begins. With no double space, npos minus 2 lets substr
            // take the rest of the line.
            current = line.substr(2, line.find("  ", 2) - 2);
            usages[current.substr(0, current.find(' '))] = current;
        } else if (line.find_first_not_of(' ') == 6) {
            // Continuation lines at the seventh column join the usage of the operation above them.
            usages[current.substr(0, current.find(' '))] += " " + line.substr(6);
        } else {
            // Any other line must be description text starting at the 24th column.
            EXPECT_EQ(line.find_first_not_of(' '), 23u) << line;
        }
    }
    // Requiring more than 10 usages makes sure the parse actually found the operations section.
    ASSERT_GT(usages.size(), 10u);
    for (const auto& [name, usage] : usages) {
        const Operation* op = table.Find(name);
        ASSERT_NE(op, nullptr) << name;
        for (const OptionSpec& option : op->options)
            EXPECT_NE(usage.find("[--" + option.name), std::string::npos) << name << ": --" << option.name << " in: " << usage;
    }
}

TEST(Cli, VersionAloneIsAnsweredAndElsewhereIsAUsageError)
{
    const Result version = RunCliWith({"--version"});
    EXPECT_EQ(version.code, 0);
    EXPECT_EQ(version.out, std::string("quornel-cli ") + kVersion + "\n");
    // After an operation, --version is a usage error.
    EXPECT_EQ(RunCliWith({"add", "1.2.3.4", "--version"}).code, 2);
}

} // namespace
} // namespace quornel::cli
