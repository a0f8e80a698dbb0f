/*
 * Keeps text tables under their paths and hands out the current language's one, copied on first
 * use and then kept until the statics are reset.
 */
#include "ui/config_language.h"

#include <map>

namespace anvil {
namespace {

std::map<std::string, ConfigLanguage> tables;

}  // namespace

std::optional<ConfigLanguage> ConfigLanguage::ins;

void ConfigLanguage::Register(const std::string& path, ConfigLanguage table) {
    tables[path] = std::move(table);
}

const ConfigLanguage& ConfigLanguage::Get() {
    if (!ins) {
        const auto found = tables.find("Config/Language/" + LanguageType);
        ins = found == tables.end() ? ConfigLanguage() : found->second;
    }
    return *ins;
}

}  // namespace anvil
