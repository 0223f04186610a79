#include "editor/logic/page_text.h"

#include <array>

namespace {

constexpr std::size_t kMaxPageText = 127;

// Inserted values are text, not time codes: a "%" in a path must print as itself.
std::string EscapePercent(std::string_view value) {
    std::string out;
    for (char c : value) {
        out += c;
        if (c == '%') out += '%';
    }
    return out;
}

void ReplaceOnce(std::string& text, std::string_view key, const std::string& value) {
    const std::size_t at = text.find(key);
    if (at != std::string::npos) text.replace(at, key.size(), value);
}

}  // namespace

std::string ExpandPageText(std::string_view pageTemplate, int page, std::string_view path, std::time_t time) {
    std::string text(pageTemplate);
    ReplaceOnce(text, "&p", std::to_string(page));
    ReplaceOnce(text, "&f", EscapePercent(path));
    if (text.empty()) return {};
    const std::tm* local = std::localtime(&time);
    if (local == nullptr) return {};
    std::array<char, kMaxPageText + 1> buffer{};
    // strftime gives 0 when the result does not fit, which is the "too long prints empty" rule.
    const std::size_t length = std::strftime(buffer.data(), buffer.size(), text.c_str(), local);
    return std::string(buffer.data(), length);
}
