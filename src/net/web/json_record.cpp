#include "net/web/json_record.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace anvil {
namespace {

using Json = nlohmann::json;

[[noreturn]] void ThrowWrongType(const char* key, const char* expected) {
    throw std::runtime_error(std::string("the document's \"") + key + "\" is not " + expected);
}

/// Counts and measures a document as it is read, building nothing, and refuses it as soon as it shows itself for
/// what it is. Each key and each value counts once; an object or a list counts where it opens.
class Measure : public nlohmann::json_sax<Json> {
public:
    bool null() override { return Value(); }
    bool boolean(bool) override { return Value(); }
    bool number_integer(number_integer_t) override { return Value(); }
    bool number_unsigned(number_unsigned_t) override { return Value(); }
    bool number_float(number_float_t, const string_t&) override { return Value(); }
    bool string(string_t&) override { return Value(); }
    bool binary(binary_t&) override { return Value(); }
    bool start_object(std::size_t) override { return Open(); }
    bool key(string_t&) override { return Value(); }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t) override { return Open(); }
    bool end_array() override { return Close(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }

private:
    bool Value() {
        if (depth > JsonRecord::MAX_DEPTH) throw std::runtime_error("the document is nested too deep");
        if (++values > JsonRecord::MAX_VALUES) throw std::runtime_error("the document holds too many values");
        return true;
    }
    bool Open() {
        Value();
        ++depth;
        return true;
    }
    bool Close() {
        --depth;
        return true;
    }

    int depth = 0;
    int values = 0;
};

/// The tree of a deep or long document costs far more than its text, and its parse would stall the frame, so the
/// text is measured first. A server's documents are a few kilobytes.
Json ParseSane(const std::string& text) {
    if (text.size() > JsonRecord::MAX_BYTES) throw std::runtime_error("the document is too large");
    Measure measure;
    // Text that is not JSON at all parses as a discarded value, which is no object.
    Json::sax_parse(text, &measure);
    return Json::parse(text, nullptr, false);
}

}  // namespace

struct JsonRecord::Document {
    Json object;

    const Json* Find(const char* key) const {
        const auto found = object.find(key);
        return found == object.end() || found->is_null() ? nullptr : &*found;
    }
};

JsonRecord::JsonRecord(const std::string& text) : document(new Document{ParseSane(text)}) {
    if (!document->object.is_object()) throw std::runtime_error("the document is not a JSON object");
}

JsonRecord::~JsonRecord() = default;

void JsonRecord::Read(const char* key, bool& field) const {
    const Json* value = document->Find(key);
    if (!value) return;
    if (!value->is_boolean()) ThrowWrongType(key, "true or false");
    field = value->get<bool>();
}

void JsonRecord::Read(const char* key, int& field) const {
    const Json* value = document->Find(key);
    if (!value) return;
    // Some servers write every number with a fraction.
    const double number = value->is_number() ? value->get<double>() : std::nan("");
    const bool inRange = number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max();
    if (!inRange || number != std::trunc(number)) ThrowWrongType(key, "a 32-bit integer");
    field = static_cast<int>(number);
}

void JsonRecord::Read(const char* key, std::string& field) const {
    const Json* value = document->Find(key);
    if (!value) return;
    if (!value->is_string()) ThrowWrongType(key, "a text");
    field = value->get<std::string>();
}

void JsonRecord::Read(const char* key, std::vector<std::string>& field) const {
    if (document->object.contains(key)) field.clear();
    const Json* value = document->Find(key);
    if (!value) return;
    if (!value->is_array()) ThrowWrongType(key, "a list");
    for (const Json& entry : *value) {
        if (!entry.is_string() && !entry.is_null()) ThrowWrongType(key, "a list of texts");
        field.push_back(entry.is_null() ? "" : entry.get<std::string>());
    }
}

std::vector<std::string_view> SplitAt(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (std::size_t end = 0; (end = text.find(separator)) != std::string_view::npos; text.remove_prefix(end + 1)) {
        pieces.push_back(text.substr(0, end));
    }
    pieces.push_back(text);
    return pieces;
}

std::optional<int> ParseInt32(std::string_view text) {
    constexpr std::string_view BLANKS = " \t\r\n";
    const std::size_t first = text.find_first_not_of(BLANKS);
    if (first == std::string_view::npos) return std::nullopt;
    text = text.substr(first, text.find_last_not_of(BLANKS) + 1 - first);
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);

    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace anvil
