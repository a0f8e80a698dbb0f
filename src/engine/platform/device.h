#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/replaceable.h"

namespace anvil {

enum class SystemLanguage { Chinese, English };

/// Simplified Chinese is Chinese; traditional Chinese, as written in Taiwan, Hong Kong and Macau, counts as English
/// like every other language. `language` and `country` are the two parts of a locale such as "zh_TW".
SystemLanguage LanguageOfLocale(std::string_view language, std::string_view country);

/// What the game asks of the machine that it runs on: `Device::Current().Language()`.
class Device : public Replaceable<Device> {
public:
    virtual int SystemMemoryMegabytes() const;
    /// The forced language, else that of the user's first locale.
    virtual SystemLanguage Language() const;
    /// True while any network interface is up. Loopback counts, since the servers may be local.
    virtual bool IsInternetReachable() const;

    /// Shows an http or https address in the browser; any other is refused with a warning.
    bool OpenUrl(const std::string& address);
    /// For an address made by the game or its operator, which may have a scheme of its own.
    virtual bool OpenTrustedUrl(const std::string& address);

    /// Set from the command line.
    std::optional<SystemLanguage> forcedLanguage;
};

}  // namespace anvil
