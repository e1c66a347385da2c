#include "address/ThreadedHostLookup.h"
#include "cli/Cli.h"
#include "platform/StandardStreams.h"

#include <iostream>

int main(int argc, char** argv)
{
    // First: it gives the streams the buffers that StandardStreams replaces on a console.
    std::ios::sync_with_stdio(false);
    const quornel::StandardStreams streams;
    // The same resolver as the window's.
    quornel::ThreadedHostLookup lookup;
    const std::vector<std::string> args(argv + 1, argv + argc);
    return quornel::cli::RunCli(args, std::cin, std::cout, std::cerr, lookup);
}
