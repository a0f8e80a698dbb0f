/*
 * Splits script lines into words and reads numbers strictly, throwing `DriveError` for input it
 * cannot take.
 */
#include "drive/script.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace anvil {

// For `tap "Deploy Button" # go` this gives `tap` and `Deploy Button`. A `#` or a quote inside a
// word is an ordinary character, and `""` gives an empty word.
std::vector<std::string> SplitWords(std::string_view line) {
    constexpr std::string_view BLANKS = " \t\r";
    std::vector<std::string> words;
    size_t start = line.find_first_not_of(BLANKS);
    while (start != line.npos && line[start] != '#') {
        size_t end = 0;
        if (line[start] == '"') {
            end = line.find('"', ++start);
            if (end == line.npos) throw DriveError("a quote is not closed");
        } else {
            // The last word has no blank after it, so npos becomes the line's length.
            end = std::min(line.find_first_of(BLANKS, start), line.size());
        }
        words.emplace_back(line.substr(start, end - start));
        start = line.find_first_not_of(BLANKS, end + 1);
    }
    return words;
}

float ParseNumber(const std::string& word) {
    // `from_chars` does not accept a leading plus, so it is skipped here.
    const char* first = word.data() + (word.starts_with('+') ? 1 : 0);
    const char* last = word.data() + word.size();
    float number = 0;
    const auto [end, error] = std::from_chars(first, last, number);
    // The end check refuses `12px`, and the finite check refuses `inf` and `nan`, which
    // `from_chars` would take.
    if (error != std::errc() || end != last || !std::isfinite(number)) {
        throw DriveError("\"" + word + "\" is not a number");
    }
    return number;
}

}  // namespace anvil
