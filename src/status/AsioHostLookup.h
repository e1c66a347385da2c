#pragma once

// Host lookups live in address/; this name stays for the window's code until
// it includes address/ThreadedHostLookup.h itself.
#include "address/ThreadedHostLookup.h"

namespace quornel::status {
using AsioHostLookup = quornel::ThreadedHostLookup;
}
