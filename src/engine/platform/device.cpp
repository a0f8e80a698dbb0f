#include "engine/platform/device.h"

#include <SDL.h>
#include <ifaddrs.h>
#include <net/if.h>

#include <string_view>

#include "engine/platform/log.h"
#include "engine/platform/web_address.h"

namespace anvil {
namespace {

SystemLanguage UserLanguage() {
    SDL_Locale* locales = SDL_GetPreferredLocales();
    const bool chinese = locales && locales->language && std::string_view(locales->language) == "zh";
    SDL_free(locales);
    return chinese ? SystemLanguage::Chinese : SystemLanguage::English;
}

}  // namespace

int Device::SystemMemoryMegabytes() const {
    return SDL_GetSystemRAM();
}

SystemLanguage Device::Language() const {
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
