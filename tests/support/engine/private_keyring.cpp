/*
 * Starts a message bus and a keyring daemon on it as child processes, both confined to one
 * temporary folder, and asks the daemon for its default collection until it replies. The bus
 * prints its address, which links everything else: the daemon, the probes and the process under
 * test all receive it through the environment.
 */
#include "support/engine/private_keyring.h"

#include <csignal>
#include <stdexcept>
#include <thread>

#include "engine/platform/files.h"
#include "support/engine/fresh_process.h"

namespace anvil {
namespace {

constexpr std::chrono::seconds TIME_LIMIT(60);

/// It knows no services, so the bus never starts a keyring of its own accord.
std::string WriteBusConfiguration(const TemporaryFolder& home) {
    Files::Write(home / "bus.conf", R"(<busconfig>
        <type>session</type>
        <listen>unix:tmpdir=/tmp</listen>
        <policy context="default">
            <allow send_destination="*"/> <allow receive_sender="*"/> <allow own="*"/>
        </policy>
    </busconfig>)");
    return home / "bus.conf";
}

}  // namespace

// The members are built in the order of their declaration, and each needs the one before: the bus
// its folder, the address the bus's first line, and the daemon that address through
// `Environment()`.
PrivateKeyring::PrivateKeyring()
    : bus({"dbus-daemon", "--nofork", "--print-address", "--config-file", WriteBusConfiguration(home)}, {},
          home / "log"),
      busAddress(bus.ReadLine(TIME_LIMIT).value_or("")),
      daemon({"gnome-keyring-daemon", "--foreground", "--unlock", "--components=secrets"},
             {Environment(), "HOME=" + home.Path(), "XDG_DATA_HOME=" + home.Path(), "XDG_RUNTIME_DIR=" + home.Path()},
             home / "log") {
    // The game asks the keyring from a thread of its own.
    ExpectThreadsLabel();
    daemon.Write("a test's password");
    // The daemon reads its password up to the end of its input, so it unlocks only once this is
    // closed.
    daemon.CloseInput();

    for (const auto deadline = std::chrono::steady_clock::now() + TIME_LIMIT;
         std::chrono::steady_clock::now() < deadline;) {
        ChildProcess probe({"dbus-send", "--print-reply", "--dest=org.freedesktop.secrets", "/org/freedesktop/secrets",
                            "org.freedesktop.Secret.Service.ReadAlias", "string:default"},
                           {Environment()}, "/dev/null");
        // The probe exits with 0 only when a reply came. Until the service has its name on the bus
        // the call fails, and the loop tries again after a pause.
        if (probe.Wait(TIME_LIMIT) == 0) return;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    throw std::runtime_error("the keyring does not start: " + Files::Read(home / "log").value_or(""));
}

void PrivateKeyring::Hang() const {
    // A stopped process keeps its connection and its name on the bus, so calls are still delivered
    // but wait for a reply.
    daemon.Signal(SIGSTOP);
}

}  // namespace anvil
