#pragma once

#include "cli/Cli.h"
#include "support/FakeHostLookup.h"

#include <sstream>
#include <string>
#include <vector>

namespace quornel::testing {

struct CliResult {
    int code;
    std::string out;
    std::string err;
};

// One run of the command line with input as its standard input; the host
// "game.example" resolves to 10.0.0.5, every other host fails.
inline CliResult RunCliWith(const std::vector<std::string>& args, const std::string& input = "")
{
    FakeHostLookup lookup;
    lookup.hosts = {{"game.example", "10.0.0.5"}};
    std::istringstream in(input);
    std::ostringstream out, err;
    const int code = cli::RunCli(args, in, out, err, lookup);
    return {code, out.str(), err.str()};
}

} // namespace quornel::testing
