#include "address/ThreadedHostLookup.h"
#include "cli/Cli.h"
#include "platform/StandardStreams.h"

#include <iostream>

int main(int argc, char** argv)
{
    quornel::WriteStandardStreamsUnchanged();
    std::ios::sync_with_stdio(false);
    // The same resolver as the window's.
    quornel::ThreadedHostLookup lookup;
    const std::vector<std::string> args(argv + 1, argv + argc);
    return quornel::cli::RunCli(args, std::cin, std::cout, std::cerr, lookup);
}
