#pragma once

#include "backup/ZipError.h"

#include <string>

namespace quornel {

// Packs the file at filePath into the zip archive at archivePath, stored under
// its bare name, deflated at level 9 (flagged as maximum compression), with its
// date and permissions. An existing archive keeps its other entries; an entry
// of the same name is replaced. The archive is built in memory and then
// replaces the old one atomically, so a failure leaves the old archive whole.
// Errors go to onError; returns the number of files packed (0 or 1).
int PackIntoZip(const std::string& archivePath, const std::string& filePath, const ZipErrorHandler& onError);

} // namespace quornel
