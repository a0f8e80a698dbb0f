/*
 * Answers the game's questions about its machine from SDL and the system's list of network
 * interfaces, and opens links. OpenUrl checks the scheme and then goes through the virtual
 * OpenTrustedUrl, so a replacement of the latter serves both.
 */
#include "engine/platform/device.h"

#include <SDL.h>
#include <ifaddrs.h>
#include <net/if.h>

#include <string_view>

#include "engine/platform/log.h"
#include "engine/platform/web_address.h"

namespace anvil {
namespace {

// The language is worked out before the list is freed, since the locale strings belong to it. A
// missing or empty list gives English.
SystemLanguage UserLanguage() {
    SDL_Locale* locales = SDL_GetPreferredLocales();
    const SystemLanguage language = locales && locales->language
                                        ? LanguageOfLocale(locales->language, locales->country ? locales->country : "")
                                        : SystemLanguage::English;
    SDL_free(locales);
    return language;
}

}  // namespace

SystemLanguage LanguageOfLocale(std::string_view language, std::string_view country) {
    constexpr std::string_view TRADITIONAL[] = {"TW", "HK", "MO"};
    // For example, "zh" with "TW" gives English, while "zh" with "CN" or with no country gives
    // Chinese.
    if (language != "zh") return SystemLanguage::English;
    for (const std::string_view region : TRADITIONAL)
        if (country == region) return SystemLanguage::English;
    return SystemLanguage::Chinese;
}

int Device::SystemMemoryMegabytes() const {
    return SDL_GetSystemRAM();
}

SystemLanguage Device::Language() const {
    // The locale is queried once, on the first call, but the forced language is looked up each
    // time and can still change.
    static const SystemLanguage userLanguage = UserLanguage();
    return forcedLanguage.value_or(userLanguage);
}

bool Device::IsInternetReachable() const {
    ifaddrs* interfaces = nullptr;
    // Where the list is withheld, a connection attempt will tell.
    if (getifaddrs(&interfaces) != 0) return true;

    bool anyUp = false;
    for (const ifaddrs* entry = interfaces; entry; entry = entry->ifa_next) anyUp |= (entry->ifa_flags & IFF_UP) != 0;
    freeifaddrs(interfaces);
    return anyUp;
}

bool Device::OpenUrl(const std::string& address) {
    if (IsWebAddress(address)) return OpenTrustedUrl(address);
    Log::Warning("A link was not opened: it is not an http or https address");
    return false;
}

bool Device::OpenTrustedUrl(const std::string& address) {
    // SDL hands the address to the desktop's opener as one argument, with no shell in between.
    if (SDL_OpenURL(address.c_str()) == 0) return true;
    Log::Warning("The link {} could not be opened: {}", address, SDL_GetError());
    return false;
}

}  // namespace anvil
