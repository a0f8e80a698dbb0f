/*
 * Keeps the settings in a map from name to int, float or text, and mirrors it in one JSON file.
 * `Open` fills the map, the setters change it and mark it changed, and `Save` writes the whole
 * map, but only when it is marked. An empty `path` means that there is no file: `Save` then writes
 * nothing and still reports success.
 */
#include "engine/platform/stored_settings.h"

#include <cmath>
#include <cstdio>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <utility>
#include <variant>

#include "engine/platform/files.h"
#include "engine/platform/log.h"

namespace anvil::StoredSettings {
namespace {

using Value = std::variant<int, float, std::string>;
using Values = std::map<std::string, Value>;

Values values;
std::string path;
bool changed = false;

template <class T>
T Get(const std::string& key, const T& fallback) {
    const auto found = values.find(key);
    // `get_if` gives null when the entry holds another kind, so asking for an int where 2.5 is
    // stored returns the fallback.
    const T* value = found == values.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : fallback;
}

void Set(const std::string& key, const Value& value) {
    const auto [entry, added] = values.try_emplace(key, value);
    // `try_emplace` leaves an existing entry alone, so this still compares with the old value. The
    // kind counts too: int 1 and float 1 differ. Storing an equal value causes no write.
    changed |= added || entry->second != value;
    entry->second = value;
}

std::optional<Values> Parse(const std::string& text) {
    // With exceptions off, broken text gives a discarded value, which the object test below turns
    // away.
    const auto document = nlohmann::json::parse(text, nullptr, false);
    if (!document.is_object()) return std::nullopt;

    Values parsed;
    for (const auto& [key, value] : document.items()) {
        if (value.is_number_integer() && std::in_range<int>(value.get<std::int64_t>())) {
            parsed[key] = value.get<int>();
        } else if (value.is_number_float() && std::abs(value.get<double>()) <= std::numeric_limits<float>::max()) {
            // Whole floats come back here as well, because the library writes 2 as 2.0. The bound
            // in the condition refuses 1e39, which no float can hold.
            parsed[key] = value.get<float>();
        } else if (value.is_string()) {
            parsed[key] = value.get<std::string>();
        } else {
            // One value that no setter could have written, such as 2147483648, true or a nested
            // list, makes the whole file count as damaged.
            return std::nullopt;
        }
    }
    return parsed;
}

/// Moves the file to a name that is still free, so that whatever can be rescued from it is kept.
void SetAside() {
    std::string aside = path + ".damaged";
    for (int copy = 2; Files::Exists(aside); ++copy) aside = path + ".damaged" + std::to_string(copy);

    if (std::rename(path.c_str(), aside.c_str()) == 0) {
        Log::Warning("The stored settings cannot be read; they are kept as {} and the defaults apply", aside);
    } else {
        Log::Warning("The stored settings {} can be neither read nor moved; this run will not save any", path);
        // Without a path `Save` does nothing, so the file that could not be moved is not
        // overwritten. The warning has to come first, since it names the path.
        path.clear();
    }
}

}  // namespace

int GetInt(const std::string& key, int fallback) {
    return Get(key, fallback);
}

float GetFloat(const std::string& key, float fallback) {
    return Get(key, fallback);
}

std::string GetString(const std::string& key, const std::string& fallback) {
    return Get(key, fallback);
}

bool HasKey(const std::string& key) {
    return values.contains(key);
}

void SetInt(const std::string& key, int value) {
    Set(key, value);
}

void SetFloat(const std::string& key, float value) {
    // JSON has no form for the others, and one of them would make the whole file unreadable.
    if (std::isfinite(value)) Set(key, value);
}

void SetString(const std::string& key, const std::string& value) {
    Set(key, value);
}

void DeleteKey(const std::string& key) {
    changed |= values.erase(key) > 0;
}

void DeleteAll() {
    changed |= !values.empty();
    values.clear();
}

bool Save() {
    if (path.empty() || !changed) return true;

    auto document = nlohmann::json::object();
    for (const auto& [key, value] : values) {
        document[key] = std::visit([](const auto& held) { return nlohmann::json(held); }, value);
    }
    // `replace` puts a substitute character for invalid UTF-8, where the default would throw. Only
    // the file is altered; the map keeps the original bytes.
    const std::string text = document.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
    // The next run would set such a file aside; the earlier one at least holds what it held.
    if (text.size() > Files::MAX_READ_BYTES) {
        Log::Warning("The stored settings are too large to save ({} bytes, at most {}); {} keeps the earlier ones",
                     text.size(), Files::MAX_READ_BYTES, path);
        return false;
    }
    // After a failure the mark stays set, so the next `Save` tries again.
    changed = !Files::Write(path, text);
    if (changed) Log::Warning("The stored settings could not be saved to {}", path);
    return !changed;
}

void Open(const std::string& file) {
    values.clear();
    path = file;
    changed = false;
    Files::RemoveTemporaries(path);
    if (!Files::Exists(path)) return;

    // A file that exists but cannot be read counts as empty text, which is not valid JSON, so it
    // is set aside like a damaged one.
    if (auto parsed = Parse(Files::Read(path).value_or(""))) {
        values = std::move(*parsed);
    } else {
        SetAside();
    }
}

void Close() {
    // Must precede the reset, which clears both the values and the path.
    Save();
    ResetStatics();
}

void ResetStatics() {
    values.clear();
    path.clear();
    changed = false;
}

}  // namespace anvil::StoredSettings
