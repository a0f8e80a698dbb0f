#include <gmock/gmock.h>

#include "engine/core.h"
#include "engine/platform/device.h"
#include "engine/platform/operator_settings.h"
#include "engine/widgets/text.h"
#include "net/web/config_dyncmic_client.h"
#include "net/web/json_record.h"
#include "net/web/menu_documents.h"
#include "support/engine/engine_test.h"
#include "support/engine/web_stand_in.h"
#include "ui/run_forever.h"

namespace anvil {
namespace {

using testing::ElementsAre;

void Install(const std::string& json) {
    ConfigDyncmicClient::Install(ConfigDyncmicClient::FromJson(json));
}

TEST(ClientConfigurationTest, InstallingReadsTheWellFormedAdLimits) {
    // The reference is taken before Install and read after it, so installing has to change this
    // very object and not put another in its place.
    const ConfigDyncmicClient& config = ConfigDyncmicClient::ins();
    EXPECT_FALSE(config.WillWatchAD("ak"));
    EXPECT_TRUE(config.WillWatchAD("RK-44"));

    // Entries read "name:count". The null entry, the null message and the empty object must not
    // make the document fail, and 50.0 has to pass as the whole number 50.
    Install(
        R"({"weapon1_ad_list1": ["AWP:5", "AWP:3", "RK-44:2", "free:0", "a", "b:x", "c:-1", "d:1:2", "e:4294967296", null],
                "victoryPoints": 50.0, "version_msg": null, "EnableADReward": false, "CSJReward": {}})");
    // Of the two AWP entries the later one, 3, holds. A weapon that is not listed, such as ak,
    // gets 0. Entries without a usable count get 999: no colon, not a number, negative, two
    // colons, or 4294967296, which is beyond 32 bits.
    const std::pair<const char*, int> limits[] = {{"AWP", 3}, {"RK-44", 0}, {"ak", 0},  {"free", 0}, {"a", 999},
                                                  {"b", 999}, {"c", 999},   {"d", 999}, {"e", 999}};
    for (const auto& [weapon, limit] : limits) {
        EXPECT_EQ(config.GetLimitTimes(weapon), limit) << weapon;
        EXPECT_EQ(config.WillWatchAD(weapon), limit != 0) << weapon;
    }
    EXPECT_EQ(config.GetLimitTimes(""), 0);
    EXPECT_EQ(config.victoryPoints, 50);
    EXPECT_FALSE(config.EnableADReward);
    // The document does not mention this field, so it keeps its default.
    EXPECT_EQ(config.NetworkModeUnlockMatchCount, 3);
}

/// A document that holds `inner` under a key that nobody reads.
std::string Around(const std::string& inner) {
    // The ad list is well formed, so if such a document is refused, `inner` is the reason.
    return R"({"weapon1_ad_list1": ["AWP:3"], "unread": )" + inner + "}";
}

// Nested(3) is "[[[]]]": as many lists as `depth`, the innermost one empty.
std::string Nested(std::size_t depth) {
    return std::string(depth, '[') + std::string(depth, ']');
}

TEST(ClientConfigurationTest, ADocumentOfAnotherShapeOrBeyondReasonDoesNotMap) {
    // Every further zero adds two characters, so the loop ends with exactly MAX_VALUES zeros. The
    // list and what surrounds it then go over the limit.
    std::string values = "[0";
    while (values.size() < 2 * JsonRecord::MAX_VALUES) values += ",0";
    // The first row fails by shape: nothing at all, a list at the top, a string for a number, a
    // number beyond 32 bits, a list that does not fit its field, and a million brackets that are
    // never closed.
    const std::string documents[] = {
        "", "[]", R"({"version": "8"})", R"({"version": 1e10})", R"({"OrderADBanner": [1]})", std::string(1000000, '['),
        // Well formed, but far beyond what a server means: too deep, too large, too many values.
        Around(Nested(1500000)), Around(Nested(JsonRecord::MAX_DEPTH + 1)),
        Around(R"(")" + std::string(JsonRecord::MAX_BYTES, 'x') + R"(")"), Around(values + "]")};
    for (const std::string& json : documents) {
        // Some documents are huge, so a failure prints just their first 60 characters.
        EXPECT_THROW(ConfigDyncmicClient::FromJson(json), std::runtime_error) << json.substr(0, 60);
    }
    // The outer object is not counted here: MAX_DEPTH lists inside it still map, while one more
    // was refused above.
    EXPECT_NO_THROW(ConfigDyncmicClient::FromJson(Around(Nested(JsonRecord::MAX_DEPTH))));
}

/// An object under one key, holding a list of `zeros`: that is `zeros` + 3 values.
std::string ListOfZeros(int zeros) {
    // The three extra values are the object, its key and the list. The first zero is already in
    // the prefix, so the loop begins at 1 and `zeros` must be at least 1.
    std::string list = R"({"list": [0)";
    for (int i = 1; i < zeros; ++i) list += ",0";
    return list + "]}";
}

TEST(JsonRecordTest, CountsEachKeyAndValueOnceAndNoMore) {
    // MAX_VALUES - 3 zeros reach the limit exactly and pass; one more zero makes MAX_VALUES + 1
    // and throws.
    EXPECT_NO_THROW(JsonRecord(ListOfZeros(JsonRecord::MAX_VALUES - 3)));
    EXPECT_THROW(JsonRecord(ListOfZeros(JsonRecord::MAX_VALUES - 2)), std::runtime_error);
    // As deep as it may be, and as many lists as values allow.
    EXPECT_NO_THROW(JsonRecord(R"({"a": )" + Nested(JsonRecord::MAX_DEPTH - 1) + "}"));
}

class MenuDocumentsTest : public EngineTest {
protected:
    MenuDocumentsTest() { OperatorSettings::Current().webBase = web.Base(); }

    Text& AddText() {
        Text& text = SceneObject::Create("Text").Add<Text>();
        text.text = "authored";
        return text;
    }

    /// What the notice line shows, step by step.
    std::vector<std::string> Ticker(const std::string& notice, int steps) {
        web.Serve("/kv/notify_3.json", R"({"notice": ")" + notice + R"("})");
        Text& line = AddText();
        SceneObject::Create("Notice").Add<NotifyServer>().txt_notice = line;
        RunSeconds(1);
        EXPECT_TRUE(WaitUntil([&] { return line.text != "authored"; }));

        std::vector<std::string> shown = {line.text};
        // Collects each new text until there are enough or nothing changes for 0.4 seconds. A
        // notice that stands still therefore returns a single entry, however many steps were asked
        // for.
        while (std::ssize(shown) < steps && RunUntil([&] { return line.text != shown.back(); }, 0.4f))
            shown.push_back(line.text);
        return shown;
    }

    WebStandIn web;
};

TEST_F(MenuDocumentsTest, OnlyASaneDocumentThatListsAdLimitsBecomesTheConfiguration) {
    SceneObject::Create("RunForever").Add<RunForever>();
    Install(R"({"victoryPoints": 10})");
    // Order matters: the first three are refused for having no list, an empty list or too much
    // nesting, and must leave the 10 installed above. The accepted document comes last.
    const std::pair<std::string, int> documents[] = {
        {R"({"victoryPoints": 20})", 10},
        {R"({"weapon1_ad_list1": [], "victoryPoints": 30})", 10},
        {Around(Nested(100000)), 10},
        {R"({"weapon1_ad_list1": ["AWP:3"], "victoryPoints": 50})", 50},
    };
    for (const auto& [document, points] : documents) {
        web.Serve("/kv/1.4.3/client_config_3.json", document);
        // Counted before the check starts, so that the wait ends on this round's log line and not
        // on an earlier one. The line is logged for refused documents too.
        const int synced = log.Count("SyncWeaponConfig");
        RunForever::CheckWeaponConfig();
        ASSERT_TRUE(WaitUntil([&] { return log.Count("SyncWeaponConfig") > synced; }));
        EXPECT_EQ(ConfigDyncmicClient::ins().victoryPoints, points) << document.substr(0, 40);
    }
    EXPECT_EQ(ConfigDyncmicClient::ins().GetLimitTimes("AWP"), 3);
}

TEST_F(MenuDocumentsTest, ANoticeOfMoreThanTenUnitsScrolls) {
    EXPECT_THAT(Ticker("一二三四五六七八九十", 3), ElementsAre("一二三四五六七八九十"));
    // Thirteen units lose three at each step, leaving 10 and then 7, after which the full text
    // returns.
    EXPECT_THAT(Ticker("一二三四五六七八九十abc", 4),
                ElementsAre("一二三四五六七八九十abc", "四五六七八九十abc", "七八九十abc", "一二三四五六七八九十abc"));
    // The emoji takes two UTF-16 units, which makes 11 and so starts the scrolling. Cutting three
    // units would split it, so it goes as a whole and "5678901" remains.
    EXPECT_THAT(Ticker("12😀5678901", 2), ElementsAre("12😀5678901", "5678901"));
}

TEST_F(MenuDocumentsTest, TheReleaseNoteIsAskedForUntilItHasCome) {
    auto& quest = SceneObject::Create("Quest").Add<QuestStringOnServer>();
    quest.m_sURL = web.Base() + "/note_{0}.json";
    quest.txt_release_note = AddText();
    quest.txt_rule = AddText();
    quest.img_notice = SceneObject::Create("Panel");
    quest.img_notice->SetActive(false);
    Install(R"({"victoryPoints": 35})");

    // A number is no note. The request is answered, but the next OnQuest has to ask again.
    web.Serve("/note_3.json", R"({"notice": 7})");
    quest.OnQuest();
    // Waits for the first request before the document is exchanged, or that request might already
    // receive the good one.
    ASSERT_TRUE(WaitUntil([&] { return web.Requests("/note_3.json") == 1; }));
    web.Serve("/note_3.json", R"({"notice": "新版本"})");
    quest.OnQuest();
    ASSERT_TRUE(WaitUntil([&] { return quest.img_notice->IsActive(); }));
    EXPECT_EQ(quest.txt_release_note->text, "新版本");
    EXPECT_THAT(quest.txt_rule->text, testing::StartsWith("1.一方积分超过对方35分则获胜\n2："));

    quest.img_notice->SetActive(false);
    // The note is at hand by now, so the panel opens within the call, without waiting for the web.
    quest.OnQuest();
    EXPECT_TRUE(quest.img_notice->IsActive());
}

TEST_F(MenuDocumentsTest, TheUpdateOverlayOpensOnlyWebPagesAndClosesOnlyWhenAllowed) {
    // Records the addresses instead of opening them, so the test can tell which ones got through.
    struct Browser : Device {
        bool OpenTrustedUrl(const std::string& address) override {
            opened.push_back(address);
            return true;
        }
        std::vector<std::string> opened;
    } browser;
    Device::Use(browser);

    // Held by Ref so that the end of the test can ask whether the blocker still exists.
    const Ref blocker = &SceneObject::Create("Blocker").Add<VersionBlocker>();
    blocker->canvas = blocker->Object().AddChild("Overlay");
    blocker->btn_close = blocker->canvas->AddChild("Close");
    blocker->txt = AddText();
    Install(R"({"version_msg": "请更新", "url": "https://example.org/new"})");
    RunFrames(11);
    blocker->OnClickGo();
    EXPECT_FALSE(blocker->canvas->IsActive());

    RunForever::VersionOut = true;
    // Without show_close in the configuration this click has no effect, and the close button stays
    // hidden.
    blocker->OnClickClose();
    RunFrames(11);
    blocker->OnClickGo();
    EXPECT_TRUE(blocker->canvas->IsActive());
    EXPECT_FALSE(blocker->btn_close->IsActive());
    EXPECT_EQ(blocker->txt->text, "请更新");

    Install(R"({"show_close": true, "url": "file:///bin/sh"})");
    blocker->OnClickGo();
    blocker->OnClickClose();
    RunFrames();
    EXPECT_FALSE(blocker);
    // Go was clicked three times, but one address was opened: the two clicks under the https
    // address open it once, and the file address never reaches the device.
    EXPECT_THAT(browser.opened, ElementsAre("https://example.org/new"));
}

}  // namespace
}  // namespace anvil
