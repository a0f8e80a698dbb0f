/*
 * Builds the operator's settings by laying a JSON file over the defaults. `Load` parses the text
 * and looks each entry's name up in a constant table, whose row holds the function that checks and
 * stores the value and the words for the error if it is refused. Small templates tie the readers
 * of single values to the fields, so that a row needs no function of its own. Any fault throws, so
 * a caller gets a fully checked object or none. `Current` holds the process-wide object, which
 * starts with the defaults.
 */
#include "engine/platform/operator_settings.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <nlohmann/json.hpp>
#include <string_view>
#include <utility>

#include "engine/platform/files.h"
#include "engine/platform/web_address.h"

namespace anvil {
namespace {

using Json = nlohmann::json;

// A reader stores a value in its field, or answers false for one that is not of its kind.

bool Text(const Json& value, std::string& field) {
    if (value.is_string()) field = value.get<std::string>();
    return value.is_string();
}

bool WebAddress(const Json& value, std::string& field) {
    // The text is stored before it is checked, so a refused value stays in the field. This does no
    // harm as long as the caller drops the whole object on false, as `Load` does by throwing.
    return Text(value, field) && IsWebAddress(field);
}

bool DocumentAddress(const Json& value, std::string& field) {
    return Text(value, field) && (IsWebAddress(field) || PathOfFileAddress(field));
}

bool BaseAddress(const Json& value, std::string& field) {
    if (!DocumentAddress(value, field)) return false;
    while (field.ends_with('/')) field.pop_back();
    return true;
}

bool TwoAddresses(const Json& value, std::array<std::string, 2>& field) {
    // The size is checked first because indexing a constant JSON array past its end is undefined.
    return value.is_array() && value.size() == 2 && DocumentAddress(value[0], field[0]) &&
           DocumentAddress(value[1], field[1]);
}

/// A shorter text would leave part of the cipher's key zeros, and a blank one is a value that was never filled in.
bool KeyText(const Json& value, std::string& field) {
    // Taking an unsigned char matters: where char is signed, a byte such as 0xC3 would be negative
    // and pass as less than 0x80.
    const auto isAscii = [](unsigned char letter) { return letter < 0x80; };
    const auto isBlank = [](char letter) {
        return std::string_view(" \t\n\v\f\r").find(letter) != std::string_view::npos;
    };
    // The size counts bytes, which equals characters only because the text must also be ASCII.
    return Text(value, field) && field.size() >= OperatorSettings::GATEWAY_KEY_LENGTH &&
           std::all_of(field.begin(), field.end(), isAscii) && !std::all_of(field.begin(), field.end(), isBlank);
}

bool HexKey(const Json& value, OperatorSettings::ScrambleKey& field) {
    std::string digits;
    // Two digits make a byte, so the 8-byte key takes exactly 16. The length check also keeps the
    // pairs below inside the text.
    if (!Text(value, digits) || digits.size() != 2 * field.size()) return false;
    for (std::size_t i = 0; i < field.size(); ++i) {
        const char* pair = &digits[2 * i];
        // Both digits must be consumed: "3a" gives 0x3a, while "3g" stops after one digit and is
        // refused. So are a sign and a "0x" prefix, since the parse accepts neither for an
        // unsigned type.
        if (std::from_chars(pair, pair + 2, field[i], 16).ptr != pair + 2) return false;
    }
    return true;
}

bool Int64(const Json& value, std::int64_t& field) {
    if (!value.is_number_integer()) return false;
    field = value.get<std::int64_t>();
    // The library holds a non-negative integer as unsigned. One above the signed maximum, such as
    // 2 to the power 63, turns negative in the conversion, and that is how the overflow shows.
    return !value.is_number_unsigned() || field >= 0;
}

/// Takes the 32 bits written either as a signed or as an unsigned number.
bool Word(const Json& value, std::uint32_t& field) {
    std::int64_t number = 0;
    if (!Int64(value, number)) return false;
    field = static_cast<std::uint32_t>(number);
    // Accepts -2147483648 to 4294967295. Both -1 and 4294967295 store 0xffffffff.
    return std::in_range<std::uint32_t>(number) || std::in_range<std::int32_t>(number);
}

bool Port(const Json& value, std::uint16_t& field) {
    std::int64_t number = 0;
    if (!Int64(value, number)) return false;
    field = static_cast<std::uint16_t>(number);
    // Tests the wide number, not the field: 65536 would already have been cut to 0 there. Port 0
    // is refused as well.
    return number > 0 && std::in_range<std::uint16_t>(number);
}

// Turns a member pointer and a reader into a plain function with the signature that `Key::read`
// needs. A reader that does not match the type of its field fails to compile.
template <auto Field, auto Reader>
bool Into(const Json& value, OperatorSettings& settings) {
    return Reader(value, settings.*Field);
}

// The same for a member one level down, in `serviceIds`. These are all texts, so the reader is
// fixed.
template <auto Field>
bool IntoId(const Json& value, OperatorSettings& settings) {
    return Text(value, settings.serviceIds.*Field);
}

// One setting that a file may hold. `expected` ends the sentence "... must be ..." in the error,
// so it is worded to fit there.
struct Key {
    std::string_view name;
    bool (*read)(const Json&, OperatorSettings&);
    std::string_view expected;
};

constexpr Key KEYS[] = {
    {"web_base", Into<&OperatorSettings::webBase, BaseAddress>, "an http, https or file address"},
    {"probe_urls", Into<&OperatorSettings::probeUrls, TwoAddresses>, "a list of two http, https or file addresses"},
    {"update_url", Into<&OperatorSettings::updateUrl, WebAddress>, "an http or https address"},
    {"profile_url", Into<&OperatorSettings::profileUrl, WebAddress>, "an http or https address"},
    {"community_web_prefix", Into<&OperatorSettings::communityWebPrefix, WebAddress>, "an http or https address"},
    {"community_store_prefix", Into<&OperatorSettings::communityStorePrefix, Text>, "a text"},
    {"gateway_key", Into<&OperatorSettings::gatewayKey, KeyText>,
     "a text of at least 16 ASCII characters, not all blank"},
    {"room_send_key", Into<&OperatorSettings::roomSendKey, HexKey>, "16 hexadecimal digits"},
    {"room_receive_key", Into<&OperatorSettings::roomReceiveKey, HexKey>, "16 hexadecimal digits"},
    {"room_address", Into<&OperatorSettings::roomAddress, Text>, "a text"},
    {"player_uuid", Into<&OperatorSettings::playerUuid, Int64>, "a 64-bit integer"},
    {"crash_check_constant", Into<&OperatorSettings::crashCheckConstant, Word>, "a 32-bit integer"},
    {"test_gateway_address", Into<&OperatorSettings::testGatewayAddress, Text>, "a text"},
    {"test_gateway_port", Into<&OperatorSettings::testGatewayPort, Port>, "a port number"},
    {"test_account", Into<&OperatorSettings::testAccount, Text>, "a text"},
    {"test_password", Into<&OperatorSettings::testPassword, Text>, "a text"},
    {"test_phone", Into<&OperatorSettings::testPhone, Text>, "a text"},
    {"analytics_key", IntoId<&ServiceIds::analyticsKey>, "a text"},
    {"crash_reports_android_id", IntoId<&ServiceIds::crashReportsAndroid>, "a text"},
    {"crash_reports_ios_id", IntoId<&ServiceIds::crashReportsIos>, "a text"},
    {"gdt_app_id", IntoId<&ServiceIds::gdtApp>, "a text"},
    {"gdt_reward_id", IntoId<&ServiceIds::gdtReward>, "a text"},
    {"gdt_interstitial_id", IntoId<&ServiceIds::gdtInterstitial>, "a text"},
    {"gdt_banner_id", IntoId<&ServiceIds::gdtBanner>, "a text"},
    {"advelka_app_id", IntoId<&ServiceIds::advelkaApp>, "a text"},
    {"advelka_interstitial_id", IntoId<&ServiceIds::advelkaInterstitial>, "a text"},
    {"advelka_video_id", IntoId<&ServiceIds::advelkaVideo>, "a text"},
    {"advelka_banner_id", IntoId<&ServiceIds::advelkaBanner>, "a text"},
    {"audience_reward_id", IntoId<&ServiceIds::audienceReward>, "a text"},
    {"audience_interstitial_id", IntoId<&ServiceIds::audienceInterstitial>, "a text"},
    {"audience_banner_id", IntoId<&ServiceIds::audienceBanner>, "a text"},
    {"gad_reward_id", IntoId<&ServiceIds::gadReward>, "a text"},
    {"gad_interstitial_id", IntoId<&ServiceIds::gadInterstitial>, "a text"},
    {"gad_banner_id", IntoId<&ServiceIds::gadBanner>, "a text"},
    {"ironsource_app_id", IntoId<&ServiceIds::ironSourceApp>, "a text"},
    {"vx_token", IntoId<&ServiceIds::vxToken>, "a text"},
    {"vx_reward_id", IntoId<&ServiceIds::vxReward>, "a text"},
    {"vx_fullscreen_id", IntoId<&ServiceIds::vxFullscreen>, "a text"},
};

}  // namespace

// `probeUrls` is built from `webBase`, which works because `webBase` is declared first in the
// struct and members are initialised in that order.
OperatorSettings::OperatorSettings()
    : webBase(FileAddress(Files::AssetFolder() + "/web")), probeUrls{webBase + "/probe.txt", webBase + "/probe.txt"} {}

OperatorSettings OperatorSettings::Load(const std::string& file) {
    const std::string prefix = "settings file " + file + ": ";
    const std::optional<std::string> text = Files::Read(file);
    if (!text) throw SettingsError(prefix + "cannot be read");

    // The library's own message would quote the text, which may hold a key.
    Json document;
    try {
        document = Json::parse(*text);
    } catch (const Json::parse_error& error) {
        // Gives only the position. This handler must stay ahead of the next one, which catches the
        // base class and would take parse errors too.
        throw SettingsError(prefix + "not valid JSON at byte " + std::to_string(error.byte));
    } catch (const Json::exception&) {
        // Reached by a number such as 1e999, which is valid JSON but fits no double.
        throw SettingsError(prefix + "a number is out of range");
    }
    if (!document.is_object()) throw SettingsError(prefix + "not a JSON object");

    // Starts from the defaults, so a key that the file leaves out keeps its default. The probe
    // addresses are already made by now: a file that sets only `web_base` leaves them at the
    // bundled documents.
    OperatorSettings settings;
    for (const auto& entry : document.items()) {
        // Dumping the name as JSON escapes line breaks and quotes in it, which keeps the error on
        // one line.
        const std::string quotedName = Json(entry.key()).dump();
        const Key* key =
            std::find_if(std::begin(KEYS), std::end(KEYS), [&](const Key& known) { return known.name == entry.key(); });
        // Refusing unknown names keeps a misspelt key from silently leaving its default in force.
        if (key == std::end(KEYS)) throw SettingsError(prefix + "unknown key " + quotedName);
        if (!key->read(entry.value(), settings)) {
            // Names the key and the expected form but not the value, which may be secret.
            throw SettingsError(prefix + quotedName + " must be " + std::string(key->expected));
        }
    }
    return settings;
}

OperatorSettings& OperatorSettings::Current() {
    // Built on the first call, which C++ makes thread-safe. Later assignments through the
    // reference are not guarded.
    static OperatorSettings current;
    return current;
}

}  // namespace anvil
