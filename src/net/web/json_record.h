#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace anvil {

/// A server's JSON object, mapped onto a record key by key. A key that is missing or null leaves its
/// field alone. A text that is no object, one beyond the limits below, or a value of the wrong type,
/// throws std::runtime_error. Within the limits a document parses in a few milliseconds.
class JsonRecord {
public:
    static constexpr std::size_t MAX_BYTES = 128 << 10;
    /// Of objects and lists nested in the document.
    static constexpr int MAX_DEPTH = 32;
    /// Keys and values, each counted; an object or a list is one value, whatever it holds.
    static constexpr int MAX_VALUES = 10000;

    explicit JsonRecord(const std::string& text);
    ~JsonRecord();

    void Read(const char* key, bool& field) const;
    void Read(const char* key, int& field) const;
    void Read(const char* key, std::string& field) const;
    /// A null list reads as an empty one.
    void Read(const char* key, std::vector<std::string>& field) const;

private:
    struct Document;
    std::unique_ptr<Document> document;
};

/// Every piece between the separators, empty ones too.
std::vector<std::string_view> SplitAt(std::string_view text, char separator);
/// A decimal int32, which may have a sign and blanks around it.
std::optional<int> ParseInt32(std::string_view text);

}  // namespace anvil
