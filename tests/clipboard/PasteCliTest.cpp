/*
 * Runs the paste operation, reading standard input for "-" or else a file. Failed lookups go to
 * standard error and the run goes on. A lookup that cannot start, or a file that cannot be read,
 * ends it with 1.
 */
#include "support/CliRun.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace quornel::cli {
namespace {

using Result = testing::CliResult;
using testing::RunCliWith;

TEST(PasteCli, FailedLinesGoToStandardErrorAndTheRunGoesOn)
{
    // The comma of a failed line is written back as a semicolon, and bytes outside ASCII pass
    // through unchanged.
    const Result r = RunCliWith({"paste", "-", "list"}, "1.2.3.4\nbad.invalid, x\r\ngame.example:1\n\xe9t\xe9.invalid");
    EXPECT_EQ(r.code, 0);
    EXPECT_EQ(r.out, "1\t1.2.3.4:27015\t\n2\t10.0.0.5:1\tgame.example\n");
    EXPECT_EQ(r.err, "bad.invalid; x\r\n\xe9t\xe9.invalid\r\n");
}

TEST(PasteCli, UnstartableLookupEndsTheRunAndDropsTheFailures)
{
    // ":1" has no host, so its lookup cannot start. The run ends before list, and the earlier
    // failure is not reported.
    const Result r = RunCliWith({"paste", "-", "list"}, "1.2.3.4\nbad.invalid\n:1\n5.6.7.8");
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "quornel-cli: DNS lookup: invalid host name.\n");
}

TEST(PasteCli, ReadsFilesAsBytes)
{
    const std::filesystem::path dir = std::filesystem::path(::testing::TempDir()) / "quornel-paste-cli";
    std::filesystem::create_directories(dir);
    const std::filesystem::path file = dir / "lines.txt";
    std::ofstream(file, std::ios::binary) << std::string("1.2.3.4;a\r5.6.7.8\r\n\0" "9.9.9.9\n", 28);
    Result r = RunCliWith({"paste", file.string(), "print"});
    EXPECT_EQ(r.code, 0);
    EXPECT_EQ(r.out, "1.2.3.4:27015\ta\n5.6.7.8:27015\n");

    r = RunCliWith({"paste", (dir / "missing.txt").string()});
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.err.rfind("quornel-cli: ", 0), 0u);
    // The prefix is 13 characters, so this requires a message after it.
    EXPECT_GT(r.err.size(), 14u);
    EXPECT_EQ(RunCliWith({"paste", dir.string()}).code, 1);
    std::filesystem::remove_all(dir);
}

} // namespace
} // namespace quornel::cli
