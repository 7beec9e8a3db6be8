/*
 * Converts between UTF-8 and code points, and cuts text without splitting a character. Decoding
 * and cutting both step through the text with firstOf, so they agree on where a character ends,
 * even in damaged text.
 */
#include "engine/base/Utf8.h"

#include <bit>

namespace emberlyn::Utf8 {
namespace {

struct Character {
    char32_t code;
    std::size_t bytes;
};

// Needs a text that is not empty. It takes at least one byte, which is what lets the callers'
// loops end.
Character firstOf(std::string_view text) {
    constexpr Character kInvalid{0xFFFD, 1};
    constexpr char32_t kLeastOfLength[] = {0, 0, 0x80, 0x800, 0x10000};
    const auto lead = static_cast<unsigned char>(text[0]);
    // The leading one bits of the first byte give the length: 0xC3 starts with two, so its
    // sequence has two bytes.
    const std::size_t bytes = std::countl_one(lead);
    if (bytes == 0) return {lead, 1};
    // A single leading one marks a continuation byte, which cannot start a character.
    if (bytes == 1 || bytes > 4 || bytes > text.size()) return kInvalid;

    char32_t code = lead & (0x7F >> bytes);
    for (std::size_t i = 1; i < bytes; ++i) {
        if ((text[i] & 0xC0) != 0x80) return kInvalid;
        // Each further byte adds six bits: C3 A9 gives 3, then 3 << 6 | 0x29, which is 0xE9.
        code = code << 6 | (text[i] & 0x3F);
    }
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    // The table refuses overlong forms, such as C0 80 for 0.
    return code < kLeastOfLength[bytes] || code > 0x10FFFF || surrogate ? kInvalid
                                                                        : Character{code, bytes};
}

}  // namespace

std::u32string decode(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) {
        const Character next = firstOf(text);
        characters += next.code;
        text.remove_prefix(next.bytes);
    }
    return characters;
}

std::string encode(std::u32string_view characters) {
    constexpr unsigned kLead[] = {0, 0xC0, 0xE0, 0xF0};
    std::string text;
    for (const char32_t code : characters) {
        // U+20AC is past two of the limits, so two bytes follow the lead: E2 82 AC.
        int following = (code >= 0x80) + (code >= 0x800) + (code >= 0x10000);
        text += static_cast<char>(kLead[following] | code >> 6 * following);
        while (following-- > 0) text += static_cast<char>(0x80 | (code >> 6 * following & 0x3F));
    }
    return text;
}

std::string cutToBytes(std::string_view text, std::size_t bytes) {
    std::size_t end = 0;
    while (end < text.size()) {
        const std::size_t next = end + firstOf(text.substr(end)).bytes;
        // Cutting "é", which has two bytes, to one byte leaves an empty text.
        if (next > bytes) break;
        end = next;
    }
    return std::string(text.substr(0, end));
}

}  // namespace emberlyn::Utf8
