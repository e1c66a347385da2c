#pragma once

#include "common/Translate.h"
#include "find/HttpFetch.h"
#include "find/KeyStore.h"

#include <memory>

// The programs load the HTTPS fetch and the keyring, and with them libcurl
// and libsecret (GLib's D-Bus, the TLS libraries), as a module of their own
// on the first find or key command, as they load the zip code (ZipModule.h):
// a start that finds nothing maps none of them. The tests link the same code
// directly.

namespace quornel::find {

// What the module offers: SystemHttpFetcher and SystemKeyStore, and the
// program's translation for its texts (it has a SetTranslator of its own).
struct FindFunctions {
    std::unique_ptr<HttpFetcher> (*httpFetcher)();
    std::unique_ptr<KeyStore> (*keyStore)();
    void (*setTranslator)(Translator translator);
};

} // namespace quornel::find

// The module's only exported symbol.
#define QUORNEL_FIND_MODULE_ENTRY "quornel_find_functions"
extern "C" const quornel::find::FindFunctions* quornel_find_functions();
