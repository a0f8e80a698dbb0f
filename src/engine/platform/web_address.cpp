/*
 * Recognises web addresses and converts between absolute paths and file: addresses by looking at
 * the text alone. Both readers strip the scheme through one prefix test that ignores case, then
 * judge what is left. FileAddress escapes byte by byte and PathOfFileAddress undoes it.
 */
#include "engine/platform/web_address.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace anvil {
namespace {

/// What follows `scheme`, which is matched without regard to case.
std::optional<std::string_view> After(std::string_view scheme, std::string_view address) {
    const auto sameLetter = [](unsigned char lower, unsigned char any) { return lower == std::tolower(any); };
    // The length is compared first, because std::equal reads as many characters of the address as
    // the scheme has.
    if (address.size() < scheme.size() || !std::equal(scheme.begin(), scheme.end(), address.begin(), sameLetter)) {
        return std::nullopt;
    }
    return address.substr(scheme.size());
}

}  // namespace

bool IsWebAddress(std::string_view address) {
    auto rest = After("http://", address);
    if (!rest) rest = After("https://", address);
    return rest && !rest->empty() && rest->find_first_of("/?# ") != 0 &&
           std::none_of(rest->begin(), rest->end(), [](unsigned char letter) { return std::iscntrl(letter); });
}

std::string FileAddress(std::string_view path) {
    constexpr std::string_view HEX_DIGITS = "0123456789ABCDEF";
    constexpr std::string_view UNESCAPED = "/-._~";

    std::string address = "file://";
    for (const char letter : path) {
        const auto code = static_cast<unsigned char>(letter);
        // Bytes from 0x80 up are escaped whatever the locale calls them: "é" in UTF-8 becomes
        // "%C3%A9".
        if ((code < 0x80 && std::isalnum(code)) || UNESCAPED.find(letter) != std::string_view::npos) {
            address += letter;
        } else {
            address += {'%', HEX_DIGITS[code >> 4], HEX_DIGITS[code & 0xf]};
        }
    }
    return address;
}

std::optional<std::string> PathOfFileAddress(std::string_view address) {
    auto rest = After("file://", address);
    if (!rest || !rest->starts_with('/')) return std::nullopt;

    std::string path;
    while (!rest->empty()) {
        const char* at = rest->data();
        unsigned char code = 0;
        // Both digits must be hexadecimal: "%20" gives a space, while "%4G" or a trailing "%4"
        // stays as written.
        const bool escaped = *at == '%' && rest->size() >= 3 && std::from_chars(at + 1, at + 3, code, 16).ptr == at + 3;
        path += escaped ? static_cast<char>(code) : *at;
        rest->remove_prefix(escaped ? 3 : 1);
    }
    // An escaped "%00" decodes to a NUL, which would end the path early in any C call.
    if (path.find('\0') != std::string::npos) return std::nullopt;
    return path;
}

}  // namespace anvil
