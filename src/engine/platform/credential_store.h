#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/platform/replaceable.h"

namespace anvil {

/// Secrets in the user's keyring, separate for each data folder. A keyring may hang, so every call
/// runs off the game thread and counts as failed after a few seconds. Its callback runs on the game
/// thread, at the start of a later frame.
class CredentialStore : public Replaceable<CredentialStore> {
public:
    /// Gets the secret, which is empty when none is stored, or nothing without a usable keyring.
    using ReadCallback = std::function<void(std::optional<std::string> secret)>;
    using WriteCallback = std::function<void(bool stored)>;

    virtual void Read(const std::string& name, ReadCallback done);
    virtual void Write(const std::string& name, const std::string& secret, WriteCallback done);

    /// The engine's: runs the callbacks of the calls that have finished or run out of time.
    static void DeliverFinished();
    /// The engine's: gives the running calls the rest of their time, and runs their callbacks.
    static void FinishAll();
};

}  // namespace anvil
