// SystemHttpFetcher and SystemKeyStore for the programs: they load the find
// module on first use and make its objects (see FindModule.h).

#include "find/FindModule.h"
#include "common/Translate.h"
#include "platform/ProgramModule.h"

namespace quornel::find {

namespace {

const LoadedModule<FindFunctions>& Module()
{
    static const LoadedModule<FindFunctions> module = LoadModuleFunctions<FindFunctions>(
        QUORNEL_FIND_MODULE_INSTALL_DIR, QUORNEL_FIND_MODULE_NAME, QUORNEL_FIND_MODULE_ENTRY);
    return WithProgramsTranslator(module);
}

std::string MissingModule()
{
    return Fill(Tr("find", "the find module did not load: %1"), {Module().error});
}

// Without the module every fetch fails, as one that reaches no server would.
class MissingFetcher final : public HttpFetcher {
public:
    HttpReply Get(const HttpRequest&) override { throw QuornelError(MissingModule()); }
};

// And no keyring answers.
class MissingKeyStore final : public KeyStore {
public:
    std::optional<std::string> Read() override { throw KeyringUnavailable(MissingModule()); }
    void Write(const std::string&) override { throw KeyringUnavailable(MissingModule()); }
    void Erase() override { throw KeyringUnavailable(MissingModule()); }
};

} // namespace

std::unique_ptr<HttpFetcher> SystemHttpFetcher()
{
    if (!Module().functions)
        return std::make_unique<MissingFetcher>();
    return Module().functions->httpFetcher();
}

std::unique_ptr<KeyStore> SystemKeyStore()
{
    if (!Module().functions)
        return std::make_unique<MissingKeyStore>();
    return Module().functions->keyStore();
}

} // namespace quornel::find
