#pragma once

#include "cli/Cli.h"
#include "support/FakeHostLookup.h"

#include <chrono>
#include <functional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace quornel::testing {

struct CliResult {
    int code;
    std::string out;
    std::string err;
};

// One run of the command line with input as its standard input; the host
// "game.example" resolves to 10.0.0.5, every other host fails. sleep, when
// given, stands in for the waits between a watch's rounds.
inline CliResult RunCliWith(const std::vector<std::string>& args, const std::string& input = "",
                            std::function<void(std::chrono::seconds)> sleep = {})
{
    FakeHostLookup lookup;
    lookup.hosts = {{"game.example", "10.0.0.5"}};
    std::istringstream in(input);
    std::ostringstream out, err;
    const int code = cli::RunCli(args, in, out, err, lookup, std::move(sleep));
    return {code, out.str(), err.str()};
}

} // namespace quornel::testing
