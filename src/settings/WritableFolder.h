#pragma once

#include <string>

namespace quornel {

// Whether a new file can be created in folder, found by creating and removing
// one of a fresh name: permission bits alone do not tell (root, read-only
// mounts, access control lists, Windows' protected program folders).
bool CanCreateFileIn(const std::string& folder);

} // namespace quornel
