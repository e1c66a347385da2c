#pragma once

#include "backup/ZipPack.h"
#include "backup/ZipUnpack.h"
#include "common/Translate.h"

#include <string>

// The programs load the packing and unpacking code, and with it libzip,
// libarchive and the libraries they pull in (libcrypto, libxml2 and more), as
// a module of its own on the first backup or restore: otherwise every start
// would map and relocate them, and every symbol lookup of the start-up would
// search them, for commands that most runs never use. The tests link the same
// code directly.

namespace quornel {

// What the module offers: PackIntoZip and UnpackZip, and the program's
// translation for its texts (it has a SetTranslator of its own).
struct ZipFunctions {
    int (*pack)(const std::string& archivePath, const std::string& filePath, const ZipErrorHandler& onError);
    int (*unpack)(const std::string& archivePath, const std::string& directory, const ZipErrorHandler& onError,
                  const CorruptHeaderQuestion& continueWithoutCentralDirectory);
    void (*setTranslator)(Translator translator);
};

} // namespace quornel

// The module's only exported symbol.
#define QUORNEL_ZIP_MODULE_ENTRY "quornel_zip_functions"
extern "C" const quornel::ZipFunctions* quornel_zip_functions();
