/*
 * Builds the infantry classes from a fixed table and decides which are locked. The configuration's
 * flag overrides the table's, and an unlock stored for today overrides both. Unlocks pile up in
 * one stored string and lapse simply because their date no longer equals today's. The pool of
 * random names is read from a text asset and then kept.
 */
#include "ui/menu/infantry_classes.h"

#include <algorithm>
#include <ctime>
#include <stdexcept>

#include "engine/platform/files.h"
#include "engine/platform/log.h"
#include "engine/platform/stored_settings.h"
#include "net/web/config_dyncmic_client.h"
#include "net/web/json_record.h"
#include "ui/menu/infantry_select_panel.h"

namespace anvil {
namespace {

constexpr const char* UNLOCKS_KEY = UIInfantrySelectPanel::UnlockInfantry;

struct ClassRow {
    const char* displayName;
    bool locked;
    std::array<const char*, 5> weapons;
};

/// A class's id is its row.
constexpr ClassRow CLASSES[] = {
    {"步枪兵", false, {"M1", "S-IND7", "WRENCH", "FRAG", "FRAG"}},
    {"冲锋步兵A型", true, {"ak", "S-IND7", "WRENCH", "FRAG", "FRAG"}},
    {"狙击步兵", true, {"AWP", "S-IND7", "WRENCH", "FRAG", "FRAG"}},
    {"医疗兵", true, {"Type38", "S-IND7", "SPEARHEAD", "MEDIPACK", "MEDIPACK"}},
    {"冲锋步兵B型", true, {"sten5-S", "S-IND7", "WRENCH", "FRAG", "FRAG"}},
    {"重型狙击兵", true, {"Barrett", "S-IND7", "WRENCH", "FRAG", "FRAG"}},
    {"补给兵", true, {"Kar98k", "S-IND7", "WRENCH", "AMMO BAG", "AMMO BAG"}},
    {"重型机枪兵", true, {"Bren Gun", "S-IND7", "WRENCH", "FRAG", "FRAG"}},
};

// Zero-padded, so that the same day always gives the same string, as "2031-05-17"; unlocks are
// compared as text. `tm` counts years from 1900 and months from 0.
std::string Today() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return Format("{:04}-{:02}-{:02}", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}

// Empty when the class has no entry or its flag is not a number, so that the caller can fall back
// to the table. "x:1" means locked, and any other number open.
std::optional<bool> RemoteLock(std::size_t classId) {
    const std::vector<std::string>& entries = ConfigDyncmicClient::ins().unlock_ad_infantrys_list;
    if (classId >= entries.size()) return std::nullopt;
    // A name, ":" and the flag, which is all that follows the first colon.
    const std::string_view entry = entries[classId];
    const std::size_t colon = entry.find(':');
    const std::optional<int> flag =
        colon == std::string_view::npos ? std::nullopt : ParseInt32(entry.substr(colon + 1));
    return flag ? std::optional(*flag == 1) : std::nullopt;
}

bool IsUnlockedToday(int classId) {
    const std::string stored = StoredSettings::GetString(UNLOCKS_KEY);
    const std::string today = Today();
    return std::ranges::any_of(SplitAt(stored, '|'), [&](std::string_view unlock) {
        const std::vector<std::string_view> parts = SplitAt(unlock, '_');
        // The size is tested first, since a piece without "_" has no date to read.
        return parts.size() > 1 && parts[1] == today && ParseInt32(parts[0]) == classId;
    });
}

std::vector<std::string> ReadNicknames() {
    const std::string path = Files::AssetFolder() + "/nicknames.txt";
    const std::string lines = Files::Read(path).value_or("");
    std::vector<std::string> names;
    for (const std::string_view line : SplitAt(lines, '\n'))
        if (!line.empty()) names.emplace_back(line);
    // An unreadable file and one without names fail alike, so a caller that gets the pool can
    // count on at least one name.
    if (names.empty()) throw std::runtime_error("cannot read " + path);
    return names;
}

}  // namespace

std::vector<WeaponManager::InfantryEntry> MakeInfantryClasses() {
    std::vector<WeaponManager::InfantryEntry> classes;
    for (const ClassRow& row : CLASSES) {
        const int id = static_cast<int>(classes.size());
        classes.push_back({id, row.displayName, RemoteLock(id).value_or(row.locked) && !IsUnlockedToday(id)});
        std::ranges::transform(row.weapons, classes.back().m_pWeaponEntryArray.begin(), WeaponManager::EntryNamed);
    }
    return classes;
}

void StoreUnlockForToday(int classId) {
    // Appends, so that other classes unlocked today stay open: "|3_2031-05-17" becomes
    // "|3_2031-05-17|5_2031-05-17".
    StoredSettings::SetString(UNLOCKS_KEY,
                              Format("{}|{}_{}", StoredSettings::GetString(UNLOCKS_KEY), classId, Today()));
    StoredSettings::Save();
}

const std::vector<std::string>& RandomNames::RandomNameArray() {
    // If reading throws, the static stays uninitialised and the next call reads again.
    static const std::vector<std::string> names = ReadNicknames();
    return names;
}

}  // namespace anvil
