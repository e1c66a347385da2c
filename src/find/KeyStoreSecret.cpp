// The key in the Secret Service (GNOME Keyring, KWallet's bridge, KeePassXC)
// through libsecret, as one item with Quornel's own schema.
#include "find/KeyStore.h"

#include "common/Translate.h"

#include <libsecret/secret.h>

namespace quornel::find {

namespace {

// Built on first use and shared by every call, so lookup, store and clear all match the same item
// by its one purpose attribute; the entry with a null name ends the attribute list.
const SecretSchema* Schema()
{
    static const SecretSchema schema = {
        "io.github.quornel.Quornel.SteamWebApiKey",
        SECRET_SCHEMA_NONE,
        {{"purpose", SECRET_SCHEMA_ATTRIBUTE_STRING}, {nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING}},
        0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
    };
    return &schema;
}

constexpr const char* kPurpose = "steam-web-api-key";

// Takes ownership of error: its message is copied into the text before g_error_free runs. A null
// error still throws, with the plain message.
[[noreturn]] void ThrowUnavailable(GError* error)
{
    const std::string message = error ? Fill(Tr("find", "no keyring answers: %1"), {error->message}) : Tr("find", "no keyring answers");
    if (error)
        g_error_free(error);
    throw KeyringUnavailable(message);
}

class SecretKeyStore final : public KeyStore {
public:
    std::optional<std::string> Read() override
    {
        GError* error = nullptr;
        // A failure and a missing item are told apart: an error set means the keyring failed,
        // while a null key with no error means nothing is stored.
        gchar* key = secret_password_lookup_sync(Schema(), nullptr, &error, "purpose", kPurpose, nullptr);
        if (error)
            ThrowUnavailable(error);
        if (!key)
            return std::nullopt;
        std::string text(key);
        // The password is copied into a std::string before it is released with
        // secret_password_free.
        secret_password_free(key);
        return text;
    }
    void Write(const std::string& key) override
    {
        GError* error = nullptr;
        // Stored in the default collection under the same purpose attribute that Read and Erase
        // search by.
        if (!secret_password_store_sync(Schema(), SECRET_COLLECTION_DEFAULT, "Quornel: Steam Web API key", key.c_str(), nullptr, &error,
                                        "purpose", kPurpose, nullptr))
            ThrowUnavailable(error);
    }
    void Erase() override
    {
        GError* error = nullptr;
        // Only an error counts as failure, so erasing when no item matches succeeds.
        secret_password_clear_sync(Schema(), nullptr, &error, "purpose", kPurpose, nullptr);
        if (error)
            ThrowUnavailable(error);
    }
};

} // namespace

std::unique_ptr<KeyStore> SystemKeyStore()
{
    return std::make_unique<SecretKeyStore>();
}

} // namespace quornel::find
