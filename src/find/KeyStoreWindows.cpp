// The key in Windows' Credential Manager: one generic credential of the
// user's, kept on this machine (not roamed), its blob the key's bytes.
#include "find/KeyStore.h"

#include "common/Translate.h"

#include <system_error>

#include <windows.h>
#include <wincred.h>

namespace quornel::find {

namespace {

// The target name by which Read, Write and Erase all address the one generic credential.
constexpr const wchar_t* kTarget = L"Quornel/SteamWebApiKey";
// A Web API key is 32 characters; a blob far longer is none of Quornel's.
constexpr DWORD kMostKey = 256;

// Turns a Win32 error code into the system's message text, raised as KeyringUnavailable.
[[noreturn]] void ThrowUnavailable(DWORD error)
{
    throw KeyringUnavailable(
        Fill(Tr("find", "the Credential Manager refused: %1"), {std::system_category().message(static_cast<int>(error))}));
}

class CredentialKeyStore final : public KeyStore {
public:
    std::optional<std::string> Read() override
    {
        PCREDENTIALW credential = nullptr;
        // ERROR_NOT_FOUND means no key is kept and gives nullopt; any other failure is raised.
        if (!CredReadW(kTarget, CRED_TYPE_GENERIC, 0, &credential)) {
            const DWORD error = GetLastError();
            if (error == ERROR_NOT_FOUND)
                return std::nullopt;
            ThrowUnavailable(error);
        }
        std::optional<std::string> key;
        // A blob longer than kMostKey bytes is not returned as a key, so Read then gives nullopt;
        // the credential is freed in both cases.
        if (credential->CredentialBlobSize <= kMostKey)
            key = std::string(reinterpret_cast<const char*>(credential->CredentialBlob), credential->CredentialBlobSize);
        CredFree(credential);
        return key;
    }
    void Write(const std::string& key) override
    {
        // Refused before the Credential Manager is called, with a plain QuornelError rather than
        // KeyringUnavailable.
        if (key.size() > kMostKey)
            throw QuornelError(Tr("find", "that is not a Steam Web API key"));
        // A private copy of the key, handed to CredWriteW and zeroed afterwards so the key's bytes
        // do not stay in this buffer.
        std::string blob = key;
        CREDENTIALW credential{};
        credential.Type = CRED_TYPE_GENERIC;
        credential.TargetName = const_cast<LPWSTR>(kTarget);
        credential.CredentialBlobSize = static_cast<DWORD>(blob.size());
        credential.CredentialBlob = reinterpret_cast<LPBYTE>(blob.data());
        credential.Persist = CRED_PERSIST_LOCAL_MACHINE;
        credential.UserName = const_cast<LPWSTR>(L"Steam Web API key");
        const BOOL written = CredWriteW(&credential, 0);
        // The error is read right after CredWriteW, before any other call runs.
        const DWORD error = GetLastError();
        SecureZeroMemory(blob.data(), blob.size());
        if (!written)
            ThrowUnavailable(error);
    }
    void Erase() override
    {
        // Deleting a credential that does not exist is not a failure, so Erase succeeds when no
        // key is kept.
        if (!CredDeleteW(kTarget, CRED_TYPE_GENERIC, 0) && GetLastError() != ERROR_NOT_FOUND)
            ThrowUnavailable(GetLastError());
    }
};

} // namespace

std::unique_ptr<KeyStore> SystemKeyStore()
{
    return std::make_unique<CredentialKeyStore>();
}

} // namespace quornel::find
