/*
 * Splits text, parses whole numbers and checks player names, and reports bad input through the
 * return value, so that each caller chooses its own error.
 */
#include "local_server/Text.h"

#include <utf8proc.h>

#include <charconv>

namespace emberlyn::local_server {

std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    if (text.empty()) return pieces;
    // The pieces are views into the caller's text, which must outlive them. "a&&b" gives "a", ""
    // and "b".
    for (auto end = text.find(separator); end != text.npos; end = text.find(separator)) {
        pieces.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    pieces.push_back(text);
    return pieces;
}

std::optional<int> parseInt(std::string_view text, int base) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value, base);
    // The end check turns down "12x", and a number beyond the range of int sets an error code. A
    // leading minus is accepted, a plus or a space is not.
    if (result.ec != std::errc() || result.ptr != end) return std::nullopt;
    return value;
}

bool isValidPlayerName(std::string_view name) {
    constexpr int kMaxCharacters = 12;
    int characters = 0;
    for (; !name.empty(); ++characters) {
        utf8proc_int32_t character = 0;
        const auto length = utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(name.data()),
                                             std::ssize(name), &character);
        if (length <= 0 || utf8proc_category(character) == UTF8PROC_CATEGORY_CC) return false;
        name.remove_prefix(length);
    }
    // Counts code points, not bytes: a letter that takes two bytes in UTF-8 counts once.
    return characters >= 1 && characters <= kMaxCharacters;
}

}  // namespace emberlyn::local_server
