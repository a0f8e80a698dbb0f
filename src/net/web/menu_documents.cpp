/*
 * Fetches small JSON documents from the web server into menu widgets, and covers the game when a
 * newer version is out. The downloads are routines that poll their request once a frame, so the
 * game runs on meanwhile; `FromJson` then maps the text, and its exception ends the attempt with
 * the widgets untouched. The version overlay downloads nothing itself: it polls
 * `RunForever::VersionOut` and takes its texts from `ConfigDyncmicClient`.
 */
#include "net/web/menu_documents.h"

#include <stdexcept>
#include <utility>

#include "engine/core.h"
#include "engine/platform/device.h"
#include "engine/platform/operator_settings.h"
#include "engine/platform/web_request.h"
#include "engine/widgets/text.h"
#include "net/dev_config.h"
#include "net/web/config_dyncmic_client.h"
#include "net/web/json_record.h"
#include "ui/run_forever.h"

namespace anvil {
namespace {

constexpr float NOTICE_DELAY = 1;
constexpr float TICKER_PERIOD = 0.3f;
/// In 16-bit text units: what the notice line holds, and how far the ticker moves in a step.
constexpr int TICKER_WIDTH = 10;
constexpr int TICKER_STEP = 3;
constexpr int FRAMES_BETWEEN_VERSION_CHECKS = 11;

/// A notice is laid out anew at every step of the ticker, so a document must not be of any size.
constexpr DownloadLimits DOCUMENT_LIMITS{.bytes = 64 << 10};

// `{0}` is the lead in points that wins, filled in by `Format`; in an address the same mark means
// the download source.
constexpr std::string_view RULES =
    "1.一方积分超过对方{0}分则获胜\n"
    "2：一方没有据点时则失败\n"
    "3.如果一方剩余在线人数为0，则自动判定为输\n"
    "4.超过30分钟，积分高的一方获胜";

/// How many 16-bit units the character that starts with this UTF-8 byte takes; 0 inside one.
int UnitsOf(char byte) {
    const auto code = static_cast<unsigned char>(byte);
    if ((code & 0xC0) == 0x80) return 0;
    return code >= 0xF0 ? 2 : 1;
}

int CountUnits(std::string_view text) {
    int units = 0;
    for (const char byte : text) units += UnitsOf(byte);
    return units;
}

/// A character of two units goes as a whole.
void DropUnits(std::string& text, int units) {
    // The first byte of a character pays for all of it, and the bytes inside cost nothing but are
    // still taken. Dropping 3 units from two letters and an emoji costs 1, 1 and 2, so 4 units go
    // and no character is split.
    std::size_t end = 0;
    while (end < text.size() && (units > 0 || UnitsOf(text[end]) == 0)) units -= UnitsOf(text[end++]);
    text.erase(0, end);
}

std::string WithDownloadSource(std::string address) {
    constexpr std::string_view PLACEHOLDER = "{0}";
    // The search starts from the front again after a replacement; it ends because a number never
    // contains the placeholder.
    for (std::size_t at = 0; (at = address.find(PLACEHOLDER)) != std::string::npos;) {
        address.replace(at, PLACEHOLDER.size(), std::to_string(DevConfig::DownloadSources));
    }
    return address;
}

}  // namespace

NotifyServerData NotifyServerData::FromJson(const std::string& json) {
    NotifyServerData data;
    JsonRecord(json).Read("notice", data.notice);
    return data;
}

ReleaseNoteData ReleaseNoteData::FromJson(const std::string& json) {
    const JsonRecord document(json);
    ReleaseNoteData data;
    document.Read("notice", data.notice);
    document.Read("rule", data.rule);
    return data;
}

void NotifyServer::OnFirstFrame() {
    StartRoutine(LoadAfterDelay());
}

Routine NotifyServer::LoadAfterDelay() {
    co_await WaitSeconds(NOTICE_DELAY);
    StartRoutine(LoadWebJsonConfig());
}

Routine NotifyServer::LoadWebJsonConfig() {
    const std::string address = OperatorSettings::Current().webBase + WithDownloadSource("/kv/notify_{0}.json");
    const WebRequest request = WebRequest::Get(address, DOCUMENT_LIMITS);
    while (!request.IsDone()) co_await WaitNextFrame();
    // An empty text would only fail to parse, so it ends here without a log entry.
    if (request.Text().empty()) co_return;

    try {
        str = loop = NotifyServerData::FromJson(request.Text()).notice;
        txt_notice->text = loop;
        if (CountUnits(loop) > TICKER_WIDTH) StartRoutine(PlayLoop());
    } catch (const std::exception& error) {
        Log::Info(LogExcerpt(error.what()));
    }
}

// A notice of 16 units is cut to 13, 10 and 7; 7 is under the width of 10, so the next step shows
// all 16 again. The ticker runs until `str` has no value, then clears the line.
Routine NotifyServer::PlayLoop() {
    for (;;) {
        co_await WaitSeconds(TICKER_PERIOD);
        if (!str) break;
        if (CountUnits(loop) < TICKER_WIDTH) {
            loop = *str;
        } else {
            DropUnits(loop, TICKER_STEP);
        }
        txt_notice->text = loop;
    }
    txt_notice->text.clear();
}

void QuestStringOnServer::OnQuest() {
    // A note that is not empty marks a finished download: later requests only show the panel
    // again.
    if (m_sReleaseNote.empty()) {
        StartRoutine(LoadWebJsonConfig());
    } else {
        img_notice->SetActive(true);
    }
}

Routine QuestStringOnServer::LoadWebJsonConfig() {
    const WebRequest request = WebRequest::Get(WithDownloadSource(m_sURL), DOCUMENT_LIMITS);
    while (!request.IsDone()) co_await WaitNextFrame();

    try {
        m_sReleaseNote = ReleaseNoteData::FromJson(request.Text()).notice;
    } catch (const std::runtime_error&) {
        // Nothing is shown, and the next request tries again.
        co_return;
    }
    img_notice->SetActive(true);
    if (txt_release_note) txt_release_note->text = m_sReleaseNote;
    if (txt_rule) txt_rule->text = Format(RULES, ConfigDyncmicClient::ins().victoryPoints);
}

void VersionBlocker::OnCreate() {
    // The first instance finds false and stays; a later one finds true and destroys its object.
    if (std::exchange(hasExisted, true)) return DestroyNow(&Object());
    Object().KeepAcrossLoads();
}

void VersionBlocker::OnFirstFrame() {
    canvas->SetActive(false);
}

void VersionBlocker::OnFrame() {
    if (++framesSinceCheck < FRAMES_BETWEEN_VERSION_CHECKS) return;
    framesSinceCheck = 0;
    if (!RunForever::VersionOut) return;

    const ConfigDyncmicClient& config = ConfigDyncmicClient::ins();
    canvas->SetActive(true);
    txt->text = config.version_msg;
    btn_close->SetActive(config.show_close);
}

void VersionBlocker::OnClickGo() const {
    if (RunForever::VersionOut) Device::Current().OpenUrl(ConfigDyncmicClient::ins().url);
}

void VersionBlocker::OnClickClose() const {
    // The whole object goes, since `OnFrame` would show a merely hidden canvas again at its next
    // check. `hasExisted` stays true, so later copies remove themselves.
    if (ConfigDyncmicClient::ins().show_close) Destroy(&Object());
}

}  // namespace anvil
