/*
 * Stores and reads a secret through the system keyring, and checks what callers get when the
 * keyring hangs or cannot be reached. Answers come through callbacks, so the helpers wait for them
 * and return plain values.
 */
#include "engine/platform/credential_store.h"

#include "engine/platform/files.h"
#include "support/engine/engine_test.h"
#include "support/engine/private_keyring.h"

namespace anvil {
namespace {

class CredentialStoreTest : public EngineTest {
protected:
    std::optional<std::string> Read() {
        // The outer optional tells whether an answer came, the inner one what it was: no value is
        // a failure, an empty string means that nothing is stored.
        std::optional<std::optional<std::string>> answer;
        CredentialStore::Current().Read("password", [&](auto secret) { answer = secret; });
        EXPECT_TRUE(WaitUntil([&] { return answer.has_value(); }));
        return answer.value();
    }

    bool Write(const std::string& secret) {
        std::optional<bool> answer;
        CredentialStore::Current().Write("password", secret, [&](bool stored) { answer = stored; });
        EXPECT_TRUE(WaitUntil([&] { return answer.has_value(); }));
        return answer.value();
    }

    TemporaryFolder folder;
};

TEST_F(CredentialStoreTest, KeepsASecretForEachDataFolderAndOutlastsAKeyringThatHangs) {
    const PrivateKeyring keyring;
    setenv("DBUS_SESSION_BUS_ADDRESS", keyring.BusAddress().c_str(), 1);

    Files::SetDataFolder(folder / "first");
    EXPECT_TRUE(Write("old"));
    EXPECT_TRUE(Write("sesame"));
    // The second folder must not see the first one's secret, and going back must find the later of
    // the two writes.
    Files::SetDataFolder(folder / "second");
    EXPECT_EQ(Read(), "");
    Files::SetDataFolder(folder / "first");
    EXPECT_EQ(Read(), "sesame");

    keyring.Hang();
    EXPECT_EQ(Read(), std::nullopt);
}

TEST_F(CredentialStoreTest, FailsWithoutAKeyring) {
    setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent", 1);
    EXPECT_FALSE(Write("sesame"));
    EXPECT_EQ(Read(), std::nullopt);
}

}  // namespace
}  // namespace anvil
