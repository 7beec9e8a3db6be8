#pragma once

#include <string>
#include <string_view>

/// Text by characters. Each byte that belongs to no valid sequence counts as one U+FFFD.
namespace emberlyn::Utf8 {

std::u32string decode(std::string_view text);
std::string encode(std::u32string_view characters);

inline std::size_t length(std::string_view text) {
    return decode(text).size();
}
/// The longest start of the text that has at most `bytes` bytes and ends between characters.
std::string cutToBytes(std::string_view text, std::size_t bytes);

}  // namespace emberlyn::Utf8
