#pragma once

#include <string>

#include "support/engine/child_process.h"
#include "support/engine/temporary_folder.h"

namespace anvil {

/// A real, unlocked and empty keyring on a session bus of its own, apart from the developer's.
/// The constructor returns once it answers, and throws if it never does.
class PrivateKeyring {
public:
    /// The environment entry of a process that is to find no keyring.
    static constexpr const char* NONE = "DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent";

    PrivateKeyring();

    const std::string& BusAddress() const { return busAddress; }
    /// The environment entry of a process that is to use this keyring.
    std::string Environment() const { return "DBUS_SESSION_BUS_ADDRESS=" + busAddress; }
    /// From now on it accepts calls and never answers, as one does that waits to be unlocked.
    void Hang() const;

private:
    TemporaryFolder home;
    ChildProcess bus;
    std::string busAddress;
    ChildProcess daemon;
};

}  // namespace anvil
