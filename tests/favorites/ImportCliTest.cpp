/*
 * Runs the command-line tool on import fixtures and checks the exit code, standard output and
 * standard error together. Commands chained in one argument list act on one list in order, so a
 * closing list or count shows what the earlier imports left.
 */
#include "support/CliRun.h"

#include <gtest/gtest.h>

namespace quornel::cli {
namespace {

const std::string kImportData = std::string(QUORNEL_TEST_DATA) + "/import/";

using Result = testing::CliResult;
using testing::RunCliWith;

TEST(ImportCli, ImportsFavouritesAndOnRequestHistory)
{
    const std::string file = kImportData + "serverbrowser_hist.vdf";
    Result r = RunCliWith({"import", "--gamedir=czero", file, "list"});
    EXPECT_EQ(r.code, 0);
    EXPECT_EQ(r.out, "1\t203.0.113.5:27015\tEcho\n");
    EXPECT_EQ(r.err, "");

    // History entries join only with --history. The second import then finds Echo already present
    // and adds no row.
    r = RunCliWith({"import", "--history", "--all-games", file, "import", "--gamedir=czero", file, "list"});
    EXPECT_EQ(r.code, 0);
    EXPECT_EQ(r.out, "1\t203.0.113.5:27015\tEcho\n2\t203.0.113.6:27015\tFoxtrot\n");
}

TEST(ImportCli, TakesOnlyTheGamesFavouritesOfAFileSharedByGames)
{
    const std::string file = std::string(QUORNEL_TEST_DATA) + "/steam/three_games.vdf";
    Result r = RunCliWith({"import", file, "list"});
    EXPECT_EQ(r.code, 0);
    EXPECT_EQ(r.out, "1\t203.0.113.10:27015\tOld School 1.6\n");
    // Other games' favourites are skipped and counted per appid on standard error, while the exit
    // code stays 0.
    EXPECT_EQ(r.err, "quornel-cli: " + file + ": left 2 favourite(s) of other games (appid 240: 1, 440: 1); --all-games takes them\n");

    r = RunCliWith({"import", "--all-games", file, "count"});
    EXPECT_EQ(r.out, "3\n");
    EXPECT_EQ(r.err, "");

    // An unknown game folder is a usage error with exit code 2, unlike an unreadable file, which
    // ends the run with 1.
    r = RunCliWith({"import", "--gamedir=tf", file});
    EXPECT_EQ(r.code, 2);
    EXPECT_NE(r.err.find("unknown game directory 'tf'"), std::string::npos) << r.err;
}

TEST(ImportCli, AMalformedFileReportsTheFaultAndTheRunGoesOn)
{
    const std::string file = kImportData + "unclosed_quote.vdf";
    const Result r = RunCliWith({"import", file, "count"});
    EXPECT_EQ(r.code, 0);
    EXPECT_EQ(r.out, "1\n");
    // A parse fault is only reported: the one row read before it is kept and the count still runs.
    EXPECT_EQ(r.err, "quornel-cli: " + file + ": line 13, column 14: unclosed quote\n");
}

TEST(ImportCli, AnUnreadableFileEndsTheRunWithTheSystemsMessage)
{
    // The failed import ends the run before count, so the row added first is never printed.
    const Result r = RunCliWith({"add", "1.2.3.4", "import", kImportData + "missing.vdf", "count"});
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "quornel-cli: No such file or directory\n");
}

} // namespace
} // namespace quornel::cli
