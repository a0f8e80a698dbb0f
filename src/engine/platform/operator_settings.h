#pragma once

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "engine/platform/service_ids.h"

namespace anvil {

/// A settings file that cannot be used. `what()` is one line that names the fault.
struct SettingsError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// What the operator of the game's servers may change without a rebuild: addresses, and the values
/// that client and servers must agree on. To add a setting, give it a field with its default here
/// and a row in the key table of operator_settings.cpp.
struct OperatorSettings {
    using ScrambleKey = std::array<std::uint8_t, 8>;

    /// The defaults: the bundled documents, so that nothing leaves the machine.
    OperatorSettings();

    /// The defaults, overlaid with the JSON object in `file`. Throws SettingsError.
    static OperatorSettings Load(const std::string& file);
    /// The settings in force. Assign to it before the game starts; threads read it without a lock.
    static OperatorSettings& Current();
    /// The defaults in force again, as in a new process.
    static void ResetStatics() { Current() = {}; }

    /// The web server's base address, without a trailing slash.
    std::string webBase;
    std::array<std::string, 2> probeUrls;
    /// Opened by the forced-update overlay when the client configuration names no page.
    std::string updateUrl = "https://anvilfront.example/download";
    /// The pages that the battle form links to. An item's id is appended to the two prefixes.
    std::string profileUrl = "https://anvilfront.example/news";
    std::string communityWebPrefix = "https://anvilfront.example/community/?id=";
    std::string communityStorePrefix = "store://community/";

    /// The gateway cipher uses its first 16 characters. A settings file can give no shorter or blank one.
    static constexpr std::size_t GATEWAY_KEY_LENGTH = 16;
    std::string gatewayKey = "AnvilFront-gateway-key";
    ScrambleKey roomSendKey = {0x3a, 0x91, 0x5c, 0xe7, 0x08, 0xb4, 0x6d, 0xf2};
    ScrambleKey roomReceiveKey = {0xc5, 0x27, 0x9e, 0x41, 0xda, 0x73, 0x1b, 0x86};
    /// Dialled only until match-making has named a room.
    std::string roomAddress = "192.168.1.2";
    /// Sent in every request to join a room.
    std::int64_t playerUuid = 10001;
    /// A crash-damage report proves itself by the damage XOR this value.
    std::uint32_t crashCheckConstant = 0x5a17c3e9;

    ServiceIds serviceIds;

    /// The developers' own test set-up, which only the gateway harness uses.
    std::string testGatewayAddress = "127.0.0.1";
    std::uint16_t testGatewayPort = 8210;
    std::string testAccount = "100000";
    std::string testPassword = "xx000000000";
    std::string testPhone = "10000000000";
};

}  // namespace anvil
