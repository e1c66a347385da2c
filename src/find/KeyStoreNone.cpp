// Systems without a keyring Quornel knows: the key lives for one run.
#include "find/KeyStore.h"

namespace quornel::find {

namespace {

class NoKeyStore final : public KeyStore {
public:
    std::optional<std::string> Read() override { throw KeyringUnavailable("this system has no keyring Quornel can use"); }
    void Write(const std::string&) override { throw KeyringUnavailable("this system has no keyring Quornel can use"); }
    void Erase() override { throw KeyringUnavailable("this system has no keyring Quornel can use"); }
};

} // namespace

std::unique_ptr<KeyStore> SystemKeyStore()
{
    return std::make_unique<NoKeyStore>();
}

} // namespace quornel::find
