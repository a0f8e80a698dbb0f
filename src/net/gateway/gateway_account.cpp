/*
 * Keeps the current account in memory and mirrors it to the settings and the keyring. Load answers
 * from memory if it can and asks the keyring otherwise; Store changes memory at once, then writes
 * the password and after it the id.
 */
#include "net/gateway/gateway_account.h"

#include <optional>

#include "engine/platform/credential_store.h"
#include "engine/platform/log.h"
#include "engine/platform/stored_settings.h"

namespace anvil {

struct GatewayAccount::State {
    std::optional<Credentials> current;
    /// There is a stored account whose password is out of reach for now. It must not be replaced.
    bool storedOneIsLocked = false;
};

GatewayAccount::GatewayAccount() : state(std::make_shared<State>()) {}

void GatewayAccount::Load(std::function<void(const Credentials&)> done) {
    const std::string uuid = StoredSettings::GetString(ID_KEY);
    // Without a stored id the keyring is not asked, and the answer is empty credentials.
    if (state->current || uuid.empty()) return done(state->current.value_or(Credentials()));

    CredentialStore::Current().Read(PASSWORD_NAME, [state = state, uuid, done](std::optional<std::string> password) {
        // An account stored or loaded while the keyring was being asked is kept.
        if (!state->current) {
            state->storedOneIsLocked = !password;
            state->current = password ? Credentials{uuid, *password} : Credentials();
        }
        if (!password) Log::Warning("The keyring does not answer: playing with another account for this run");
        done(*state->current);
    });
}

void GatewayAccount::Store(const Credentials& credentials) {
    state->current = credentials;
    // The new account then lives in memory alone.
    if (state->storedOneIsLocked) return;

    CredentialStore::Current().Write(PASSWORD_NAME, credentials.password, [uuid = credentials.uuid](bool stored) {
        if (!stored) return Log::Warning("There is no usable keyring: the account lasts for this run only");
        // Written last, so a stored id means that the keyring took a password.
        StoredSettings::SetString(ID_KEY, uuid);
        StoredSettings::Save();
    });
}

}  // namespace anvil
