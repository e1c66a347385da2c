/*
 * Runs the command-line tool in-process and checks its exit code and its exact output and error
 * text when importing `.vdf` files from the test data folder. Each run passes its command words to
 * RunCli with an empty input stream, captured output and error streams, and a fresh fake host
 * lookup. The commands run in the order given, so a later `list` or `count` shows what the earlier
 * imports left. A malformed file is reported and the run goes on. An unreadable file ends the run
 * with code 1.
 */
#include "cli/Cli.h"
#include "support/FakeHostLookup.h"

#include <gtest/gtest.h>

#include <sstream>

namespace quornel::cli {
namespace {

const std::string kImportData = std::string(QUORNEL_TEST_DATA) + "/import/";

struct Result {
    int code;
    std::string out;
    std::string err;
};

// Builds everything anew for each call, so no run sees the list or the streams of another.
Result RunImport(std::vector<std::string> args)
{
    testing::FakeHostLookup lookup;
    std::istringstream in;
    std::ostringstream out, err;
    const int code = RunCli(args, in, out, err, lookup);
    return {code, out.str(), err.str()};
}

TEST(ImportCli, ImportsFavouritesAndOnRequestHistory)
{
    const std::string file = kImportData + "serverbrowser_hist.vdf";
    // A plain import prints one row only, the `Echo` server.
    Result r = RunImport({"import", file, "list"});
    EXPECT_EQ(r.code, 0);
    EXPECT_EQ(r.out, "1\t203.0.113.5:27015\tEcho\n");
    EXPECT_EQ(r.err, "");

    r = RunImport({"import", "--history", file, "import", file, "list"});
    EXPECT_EQ(r.code, 0);
    EXPECT_EQ(r.out, "1\t203.0.113.5:27015\tEcho\n2\t203.0.113.6:27015\tFoxtrot\n");
}

TEST(ImportCli, AMalformedFileReportsTheFaultAndTheRunGoesOn)
{
    const std::string file = kImportData + "unclosed_quote.vdf";
    const Result r = RunImport({"import", file, "count"});
    EXPECT_EQ(r.code, 0);
    // The one row read before the fault still counts.
    EXPECT_EQ(r.out, "1\n");
    EXPECT_EQ(r.err, "quornel-cli: " + file + ": line 13, column 14: unclosed quote\n");
}

TEST(ImportCli, AnUnreadableFileEndsTheRunWithTheSystemsMessage)
{
    // The run stops at the failing import, so `count` never prints and the output stays empty.
    const Result r = RunImport({"add", "1.2.3.4", "import", kImportData + "missing.vdf", "count"});
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "quornel-cli: No such file or directory\n");
}

} // namespace
} // namespace quornel::cli
