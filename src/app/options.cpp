/*
 * Declares the command line's options and turns their texts into checked values. `AddGameOptions`
 * ties each option to a field of `AppOptions`, and `ParseCommandLine` then fills the fields, so
 * the defaults must be set before it and the options must outlive it. A parser that answers
 * nothing becomes a validation error, which ends as one line and a bad-usage status.
 */
#include "app/options.h"

#include <CLI/CLI.hpp>
#include <charconv>
#include <iostream>
#include <string_view>

#include "engine/engine.h"
#include "engine/platform/files.h"

namespace anvil {
namespace {

constexpr int MINIMUM_SIDE = 16;
constexpr int MAXIMUM_SIDE = 8192;

template <typename Number>
std::optional<Number> ParseWhole(std::string_view text) {
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The number must take up the whole text and fit its type: "12a", " 12", "+12" and an empty
    // text are all refused.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return number;
}

bool IsScreenSide(std::optional<int> pixels) {
    return pixels && *pixels >= MINIMUM_SIDE && *pixels <= MAXIMUM_SIDE;
}

std::optional<SystemLanguage> ParseLanguage(const std::string& code) {
    if (code == "zh") return SystemLanguage::Chinese;
    if (code == "en") return SystemLanguage::English;
    return std::nullopt;
}

/// An option whose text `parse` turns into `target`, or refuses.
template <typename Target, typename Parse>
void AddParsedOption(CLI::App& parser, const std::string& name, const std::string& form, const std::string& help,
                     Target& target, Parse parse) {
    // Runs only when the command line is parsed, after this function has returned. It therefore
    // copies the texts and the parser, and holds just `target` by reference.
    const auto store = [=, &target](const std::string& text) {
        const auto value = parse(text);
        if (!value) throw CLI::ValidationError(name, "expected " + form + ", not \"" + text + "\"");
        target = *value;
    };
    parser.add_option_function<std::string>(name, store, help)->type_name(form);
}

/// An empty path is refused: taken as it stands it would quietly mean the default, or no data folder at all.
const CLI::Validator NOT_EMPTY(
    [](const std::string& text) { return text.empty() ? std::string("expected a path, not an empty text") : ""; }, "",
    "NOT_EMPTY");

}  // namespace

std::optional<ScreenSize> ParseScreenSize(const std::string& text) {
    // Splits at the first "x". "10x20x30" leaves "20x30" for the height, which is no whole number,
    // and "8x600" fails because 8 is below the smallest side.
    const size_t cross = text.find('x');
    if (cross == std::string::npos) return std::nullopt;
    const std::optional<int> width = ParseWhole<int>(std::string_view(text).substr(0, cross));
    const std::optional<int> height = ParseWhole<int>(std::string_view(text).substr(cross + 1));
    if (!IsScreenSide(width) || !IsScreenSide(height)) return std::nullopt;
    return ScreenSize{*width, *height};
}

void AddGameOptions(CLI::App& parser, AppOptions& options) {
    // Set before parsing, so it stands unless `--data-dir` overwrites it.
    options.dataFolder = Files::DefaultDataFolder();
    parser.add_option("--data-dir", options.dataFolder, "Folder for stored settings (default: under $XDG_DATA_HOME)")
        ->type_name("DIR")
        ->check(NOT_EMPTY);
    parser.add_option("--settings", options.settingsFile, "The operator's settings, one JSON object")
        ->type_name("FILE")
        ->check(NOT_EMPTY);
    AddParsedOption(parser, "--language", "zh|en", "Language of the screens (default: the system's)", options.language,
                    ParseLanguage);
    AddParsedOption(parser, "--size", "WxH", "Size of the picture in pixels (default: 1136x640)", options.size,
                    ParseScreenSize);
    parser.add_flag("--fullscreen", options.fullscreen, "Fill the display");
    AddParsedOption(parser, "--seed", "N", "Seed of the random source, for a repeatable battle", options.seed,
                    ParseWhole<std::uint64_t>);
    // In other builds the option is not declared, so naming it is an error like any unknown
    // option.
    if (Engine::IsDevelopmentBuild()) {
        parser.add_option("--scene", options.scene, "Start in one of the developer's scenes")->type_name("NAME");
    }
}

std::optional<int> ParseCommandLine(CLI::App& parser, int argc, const char* const* argv) {
    // `CallForHelp` is itself a `ParseError`, so it has to be caught first; otherwise asking for
    // help would end with the status for bad usage.
    try {
        parser.parse(argc, argv);
        return std::nullopt;
    } catch (const CLI::CallForHelp&) {
        std::cout << parser.help();
        return EXIT_SUCCESS;
    } catch (const CLI::ParseError& error) {
        std::cerr << parser.get_name() << ": " << error.what() << '\n';
        return EXIT_BAD_USAGE;
    }
}

}  // namespace anvil
