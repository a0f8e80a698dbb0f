#pragma once

#include <optional>
#include <string>

#include "net/web/config_dyncmic_client.h"

namespace anvil {

/// A table of texts in one language, known by its path: "Config/Language/cn".
struct ConfigLanguage : ConfigBase {
    /// The language whose table `Get` loads.
    static inline std::string LanguageType = "cn";
    static std::optional<ConfigLanguage> ins;
    /// The next `Get` loads the table again.
    static void ResetStatics() {
        LanguageType = "cn";
        ins.reset();
    }

    std::string WinText;

    static void Register(const std::string& path, ConfigLanguage table);
    /// Loaded on first use; empty when the language has no table.
    static const ConfigLanguage& Get();
};

}  // namespace anvil
