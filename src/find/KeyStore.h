#pragma once

#include "common/Errors.h"

#include <memory>
#include <optional>
#include <string>

namespace quornel::find {

// No keyring answers (none runs, it is locked and the user refused, or the
// system has none): the caller says so and keeps the key for this run only.
class KeyringUnavailable : public QuornelError {
public:
    using QuornelError::QuornelError;
};

// Where the user's Steam Web API key is kept between runs: the system's
// keyring, never a file of Quornel's own. The window and quornel-cli share it.
class KeyStore {
public:
    virtual ~KeyStore() = default;
    // The key kept, nullopt when none is. Raises KeyringUnavailable.
    virtual std::optional<std::string> Read() = 0;
    // Replaces the key kept. Raises KeyringUnavailable.
    virtual void Write(const std::string& key) = 0;
    // Forgets the key (no failure when none is kept). Raises KeyringUnavailable.
    virtual void Erase() = 0;
};

// The system's keyring: the Secret Service (libsecret) on Linux, the
// Credential Manager on Windows; elsewhere one that is always unavailable.
std::unique_ptr<KeyStore> SystemKeyStore();

// A key held in memory for this run only: where no keyring answers, and in tests.
class MemoryKeyStore final : public KeyStore {
public:
    std::optional<std::string> Read() override { return key_; }
    void Write(const std::string& key) override { key_ = key; }
    void Erase() override { key_.reset(); }

private:
    std::optional<std::string> key_;
};

} // namespace quornel::find
