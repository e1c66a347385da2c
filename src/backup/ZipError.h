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

// The question asked when an archive has no usable central directory, in its
// box: "Header error... (missing or corrupt)\r\rContinue?", caption
// "Information", Yes and No. Returns true for Yes.
bool UnZipCorruptZipHeader(Dialogs& dialogs);

} // namespace quornel
