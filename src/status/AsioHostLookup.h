#pragma once

// Host lookups live in address/; this name stays for the window's code until
// it includes address/AsioHostLookup.h itself.
#include "address/AsioHostLookup.h"

namespace quornel::status {
using AsioHostLookup = quornel::AsioHostLookup;
}
