#pragma once

#include <functional>
#include <memory>
#include <string>

namespace anvil {

/// The player's account on the gateway: its id in the stored settings, its password in the keyring.
/// The id is stored only once the keyring has taken the password, so without a usable keyring an
/// account lasts for this run alone. Game thread only.
class GatewayAccount {
public:
    static constexpr const char* ID_KEY = "nzhb816353";
    static constexpr const char* PASSWORD_NAME = "vbvzljjg097955";

    /// Both empty for a player who has no account yet.
    struct Credentials {
        std::string uuid;
        std::string password;

        bool operator==(const Credentials&) const = default;
    };

    GatewayAccount();

    /// Calls `done` at once, or in a later frame when the keyring has to be asked.
    void Load(std::function<void(const Credentials&)> done);
    void Store(const Credentials& credentials);

private:
    /// Shared with the keyring's callbacks, which may come after this object is gone.
    struct State;
    std::shared_ptr<State> state;
};

}  // namespace anvil
