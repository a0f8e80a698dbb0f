/*
 * Checks that stored settings survive restarts, failed saves and damaged files, and that operator
 * settings are read strictly. The fixture keeps one temporary data folder, and Reopen loads it
 * again as a new run would, so what a test reads afterwards comes from the disk. Failures are
 * provoked by a limit on file size, by killing a child process in mid-save and by a switch that
 * fails one step of a write. The operator tests write a small JSON text and look at the values or
 * at the error's message.
 */
#include <gmock/gmock.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <set>

#include "engine/platform/files.h"
#include "engine/platform/operator_settings.h"
#include "engine/platform/services.h"
#include "engine/platform/stored_settings.h"
#include "engine/scene/scenes.h"
#include "support/engine/engine_test.h"
#include "support/engine/temporary_folder.h"

namespace anvil {
namespace {

class StoredSettingsTest : public EngineTest {
protected:
    StoredSettingsTest() { Reopen(); }
    // Members of this class go before the base class does, so without this the engine would
    // outlive its data folder.
    ~StoredSettingsTest() override { engine.reset(); }

    /// As the next run would find them.
    void Reopen() { PlatformServices::OpenDataFolder(folder.Path()); }

    /// No file may grow beyond a few bytes; the attempt raises SIGXFSZ, or fails if that is ignored.
    static void LimitFileSize(rlim_t bytes) {
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        // Only the soft limit changes, and never above the hard one, so a later call can raise it
        // again.
        limit.rlim_cur = std::min(bytes, limit.rlim_max);
        setrlimit(RLIMIT_FSIZE, &limit);
    }

    /// The names in the data folder.
    std::set<std::string> Names() const {
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
            names.insert(entry.path().filename());
        return names;
    }

    TemporaryFolder folder;
    const std::string file = folder / "stored_settings.json";
};

TEST_F(StoredSettingsTest, KeepsEachKindOfValueAcrossRuns) {
    StoredSettings::SetInt("MatchCount", -3);
    StoredSettings::SetFloat("fov", 90);
    StoredSettings::SetString("name", "铁砧\n\"");
    StoredSettings::SetInt("gone", 1);
    StoredSettings::DeleteKey("gone");
    // No Save is called: ending the engine has to write the settings.
    engine.reset();
    Reopen();

    EXPECT_EQ(StoredSettings::GetInt("MatchCount"), -3);
    EXPECT_EQ(StoredSettings::GetFloat("fov"), 90);
    EXPECT_EQ(StoredSettings::GetString("name"), "铁砧\n\"");
    // Asking for an integer under a key that holds text gives the default.
    EXPECT_EQ(StoredSettings::GetInt("name", 7), 7);
    EXPECT_FALSE(StoredSettings::HasKey("gone"));
}

TEST_F(StoredSettingsTest, AreSavedAtEachSceneLoad) {
    Scenes::Register("Next", 1, [] {});
    StoredSettings::SetInt("MatchCount", 4);
    Scenes::Load("Next");
    RunFrames();
    // The engine still runs and Save was not called, so the value can only have reached the disk
    // through the scene load.
    Reopen();
    EXPECT_EQ(StoredSettings::GetInt("MatchCount"), 4);
}

TEST_F(StoredSettingsTest, AFullDiskOrAKillDuringASaveLeavesTheEarlierOnesWhole) {
    StoredSettings::SetInt("MatchCount", 1);
    ASSERT_TRUE(StoredSettings::Save());
    StoredSettings::SetInt("MatchCount", 2);

    // The child inherits the unsaved 2 and is killed on writing beyond 8 bytes, in the middle of
    // the save. The parent's own settings are untouched by this.
    EXPECT_EXIT((LimitFileSize(8), std::signal(SIGXFSZ, [](int) { raise(SIGKILL); }), StoredSettings::Save()),
                testing::KilledBySignal(SIGKILL), "");

    // With the signal ignored the write returns an error instead, much as on a full disk.
    std::signal(SIGXFSZ, SIG_IGN);
    LimitFileSize(8);
    const bool saved = StoredSettings::Save();
    // Lifted before the result is checked, since the limit holds for every file this process
    // writes.
    LimitFileSize(RLIM_INFINITY);
    EXPECT_FALSE(saved);

    Reopen();
    // The 2 is lost, but the file from the first save is still whole.
    EXPECT_EQ(StoredSettings::GetInt("MatchCount"), 1);
}

TEST_F(StoredSettingsTest, ASaveThatFailsToSyncCloseOrRenameSaysSoAndLeavesTheEarlierFileAlone) {
    StoredSettings::SetInt("MatchCount", 1);
    ASSERT_TRUE(StoredSettings::Save());
    // Content and names are both kept, so that a changed file and a leftover one are each noticed.
    const std::optional<std::string> earlier = Files::Read(file);
    const std::set<std::string> names = Names();

    int count = 1;
    for (const Files::WriteStep step : {Files::WriteStep::Sync, Files::WriteStep::Close, Files::WriteStep::Rename}) {
        SCOPED_TRACE(static_cast<int>(step));
        // Every round needs a new value, 2, 3 and 4, so that there is something to save.
        StoredSettings::SetInt("MatchCount", ++count);
        Files::FailWritesAt(step);
        EXPECT_FALSE(StoredSettings::Save());
        // Only a write of a whole file fails.
        const std::string appended = file + ".log";
        EXPECT_TRUE(Files::Append(appended, "x"));
        EXPECT_EQ(Files::Read(appended), "x");
        Files::Remove(appended);
        // The failure stays switched on until it is reset here; the checks below then look only at
        // what the failed save left behind.
        Files::FailWritesAt(Files::WriteStep::None);
        EXPECT_EQ(Files::Read(file), earlier);
        EXPECT_EQ(Names(), names) << "no temporary file is left";
    }
    EXPECT_EQ(log.Count("could not be saved"), 3);

    // What failed to be saved is still to be saved.
    EXPECT_TRUE(StoredSettings::Save());
    Reopen();
    EXPECT_EQ(StoredSettings::GetInt("MatchCount"), count);
}

TEST_F(StoredSettingsTest, OpeningRemovesWhatKilledSavesLeftAndNothingElse) {
    for (int kill = 1; kill <= 3; ++kill) {
        StoredSettings::SetInt("MatchCount", kill);
        // A killed process cannot tidy up, so each round leaves one more temporary file: three,
        // plus the folder, make the four names expected below.
        EXPECT_EXIT((LimitFileSize(8), std::signal(SIGXFSZ, [](int) { raise(SIGKILL); }), StoredSettings::Save()),
                    testing::KilledBySignal(SIGKILL), "");
    }
    ASSERT_EQ(Names().size(), 4u) << "each kill leaves a temporary file beside the folder \"files\"";

    // Names that resemble a temporary file's without being one: other endings, a missing dot, or a
    // different file in front. Opening must delete by an exact pattern, or it would take some of
    // these.
    const std::set<std::string> others = {"files",
                                          "stored_settings.json.backup",
                                          "stored_settings.json.damaged",
                                          "stored_settings.json.damaged2",
                                          "stored_settings.jsonA1b2C3",
                                          "other.json.a1B2c3"};
    for (const std::string& name : others) {
        // The folder "files" already exists and must not be opened for appending.
        if (!Files::Exists(folder / name)) Files::Append(folder / name, "{}");
    }
    Reopen();
    EXPECT_EQ(Names(), others);
}

TEST_F(StoredSettingsTest, ASaveThatTheNextRunCouldNotReadLeavesTheEarlierFile) {
    StoredSettings::SetString("a", "x");
    ASSERT_TRUE(StoredSettings::Save());
    // The value is one character long, so everything else in the file is overhead. A value of
    // MAX_READ_BYTES - overhead then fills the file to exactly the limit.
    const std::size_t overhead = Files::Read(file).value().size() - 1;

    // The largest that fits is saved and read back whole.
    StoredSettings::SetString("a", std::string(Files::MAX_READ_BYTES - overhead, 'y'));
    EXPECT_TRUE(StoredSettings::Save());
    Reopen();
    EXPECT_EQ(StoredSettings::GetString("a").size(), Files::MAX_READ_BYTES - overhead);

    // A file written without blanks, just under the limit, would come out above it.
    const std::string compact = R"({"a":")" + std::string(Files::MAX_READ_BYTES - 9, 'z') + R"("})";
    // The text around the value takes 8 characters, so the file has MAX_READ_BYTES - 9 + 8, one
    // byte less than the limit. It can be read, but not written back with blanks and another key.
    Files::Write(file, compact);
    Reopen();
    ASSERT_TRUE(StoredSettings::HasKey("a"));
    StoredSettings::SetInt("MatchCount", 1);
    EXPECT_FALSE(StoredSettings::Save());
    EXPECT_EQ(log.Count("too large"), 1);
    // Compared inside EXPECT_TRUE, so a failure does not print two huge strings.
    EXPECT_TRUE(Files::Read(file) == compact) << "the earlier file is kept";

    Reopen();
    // Taking off the 8 characters around it leaves the length of the value alone.
    EXPECT_EQ(StoredSettings::GetString("a").size(), compact.size() - 8);
    EXPECT_EQ(log.Count("cannot be read"), 0);
    EXPECT_FALSE(Files::Exists(file + ".damaged"));
}

TEST_F(StoredSettingsTest, EveryDamagedFileIsSetAsideAndKept) {
    // The first text is cut off and is not JSON; the second is valid JSON, but holds a list where
    // a value belongs.
    for (const char* damaged : {R"({"MatchCount": 5)", R"({"MatchCount": [5]})"}) {
        Files::Write(file, damaged);
        Reopen();
        EXPECT_FALSE(StoredSettings::HasKey("MatchCount"));
        StoredSettings::SetInt("MatchCount", 1);
        // The new save must not touch the copy set aside. The next round then damages the file
        // again, and its copy has to take another name instead of replacing the first.
        EXPECT_TRUE(StoredSettings::Save());
    }
    EXPECT_EQ(log.Count("cannot be read"), 2);
    EXPECT_EQ(Files::Read(file + ".damaged"), R"({"MatchCount": 5)");
    EXPECT_EQ(Files::Read(file + ".damaged2"), R"({"MatchCount": [5]})");
}

// The folder goes away on return, so the settings must hold all they need by then. An error from
// Load passes on to the caller.
OperatorSettings LoadText(const std::string& text) {
    const TemporaryFolder folder;
    Files::Write(folder / "settings.json", text);
    return OperatorSettings::Load(folder / "settings.json");
}

TEST(OperatorSettingsTest, OverlaysTheDefaults) {
    const OperatorSettings settings = LoadText(R"({
        "web_base": "http://127.0.0.1:8000/", "room_send_key": "0102030405060aFF",
        "player_uuid": 9007199254740993, "crash_check_constant": -2, "gateway_key": " 123456789abcde "})");

    // The slash at the end is dropped, so that paths can be appended with their own.
    EXPECT_EQ(settings.webBase, "http://127.0.0.1:8000");
    // Sixteen hex digits give eight bytes, in either case: 0a becomes 10 and FF 255.
    EXPECT_THAT(settings.roomSendKey, testing::ElementsAre(1, 2, 3, 4, 5, 6, 10, 255));
    // This is 2^53 + 1, which a double cannot hold, so the number must be read as an integer.
    EXPECT_EQ(settings.playerUuid, 9007199254740993);
    // A negative number is taken as its 32-bit pattern: -2 becomes 2^32 - 2.
    EXPECT_EQ(settings.crashCheckConstant, 0xfffffffe);
    // Blanks at the ends belong to the key and are not trimmed.
    EXPECT_EQ(settings.gatewayKey, " 123456789abcde ");
    // The text does not name this key, so the default shows through.
    EXPECT_THAT(settings.probeUrls, testing::Each(testing::StartsWith("file:///")));
}

TEST(OperatorSettingsTest, NamesTheFault) {
    // Each text has one fault, and the message must name the key where there is one. Several sit
    // just past a boundary: a gateway key of 15 characters, a uuid of 2^64 - 1, which is too large
    // for a signed 64-bit integer, and a constant of 2^32, one more than 32 bits hold.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"web_bass": "http://a"})", R"(unknown key "web_bass")"},
        {R"({"web_base": "ftp://a"})", R"("web_base" must be)"},
        {R"({"probe_urls": ["http://a"]})", R"("probe_urls" must be)"},
        {R"({"gateway_key": ""})", R"("gateway_key" must be)"},
        {R"({"gateway_key": "a"})", R"("gateway_key" must be)"},
        {R"({"gateway_key": "short"})", R"("gateway_key" must be)"},
        {R"({"gateway_key": "   "})", R"("gateway_key" must be)"},
        {R"({"gateway_key": "0123456789abcde"})", R"("gateway_key" must be)"},
        {R"({"gateway_key": " \t\n\r\f\u000b            "})", R"("gateway_key" must be)"},
        {R"({"gateway_key": "0123456789abcdef\u00e9"})", R"("gateway_key" must be)"},
        {R"({"room_send_key": "010203040506070g"})", R"("room_send_key" must be)"},
        {R"({"room_receive_key": 102030405060708})", R"("room_receive_key" must be)"},
        {R"({"player_uuid": 18446744073709551615})", R"("player_uuid" must be)"},
        {R"({"crash_check_constant": 4294967296})", R"("crash_check_constant" must be)"},
        {R"({"player_uuid": 1e999})", "out of range"},
        {"[]", "not a JSON object"},
        {"{", "not valid JSON"},
    };
    for (const auto& fault : cases) {
        // ThrowsMessage needs something it can call, hence the lambda; the exception must also be
        // of the type SettingsError.
        EXPECT_THAT([&] { LoadText(fault.first); },
                    testing::ThrowsMessage<SettingsError>(testing::HasSubstr(fault.second)))
            << fault.first;
    }
    // A missing file is an error of the same type and does not fall back to the defaults.
    EXPECT_THROW(OperatorSettings::Load("/no/such/file"), SettingsError);
}

}  // namespace
}  // namespace anvil
