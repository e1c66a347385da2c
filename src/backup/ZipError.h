#pragma once

#include "common/Dialogs.h"

#include <functional>
#include <string>

namespace quornel {

// One error met while packing or unpacking. The number and the message come
// from whatever failed: libzip, libarchive, or the system for our own checks.
struct ZipErrorReport {
    std::string fileName;
    std::string additionalText;
    int errorNumber = 0;
    std::string message;
};

// Receives every error; packing and unpacking then go on as far as they can.
using ZipErrorHandler = std::function<void(const ZipErrorReport&)>;

// "File : NAME\rError# : NUMBER\rMESSAGE\rADDITIONAL TEXT"
std::string ZipErrorBoxText(const ZipErrorReport& report);

// "File : NAME | Error# : NUMBER | MESSAGE | ADDITIONAL TEXT" on one line.
std::string ZipErrorLine(const ZipErrorReport& report);

// The error box: caption "Error", error icon, OK.
void ZipError(Dialogs& dialogs, const ZipErrorReport& report);

} // namespace quornel
