#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

/// Turns numbers, lists and versions into text and back. No result depends on the locale.
namespace emberlyn {

using IntPairs = std::vector<std::pair<int, int>>;

std::string iToS(std::int64_t number);
inline std::string intToFormattedColonString(int number) {
    return iToS(number);
}
/// With a comma between groups of three digits.
std::string iToFS(std::int64_t number);
/// At most six significant digits and no trailing zeros.
std::string floatToString(float number);

/// Fills the printf conversions of `format` with texts, in order. Any conversion takes any text,
/// and one that has no argument stays as written, so a wrong translation does no harm.
std::string formatString(std::string_view format,
                         std::initializer_list<std::string_view> arguments);
std::string formatString(std::string_view format, std::string_view a);
std::string formatString(std::string_view format, std::string_view a, std::string_view b);

/// The number that the text starts with, or 0. One beyond the range of int gives the nearest end.
int sToI(std::string_view text);
/// The pieces between separators. Empty pieces count, except for one at the very end.
std::vector<std::string_view> splitText(std::string_view text, char separator);

/// "1,2,3" and back.
std::string ivToS(const std::vector<int>& numbers);
std::vector<int> sToIV(std::string_view text);
/// "1:2,3:4" and back; pieces that are no pair are skipped.
std::string pivToS(const IntPairs& pairs);
IntPairs sToPIV(std::string_view text);

/// Percent-encodes every byte except letters, digits and ~!'()*.
std::string urlencode(std::string_view text);
std::string char2hex(char byte);

/// Whether the app's version is not older than the one the server requires.
bool isVersionUpdated(std::string_view app, std::string_view server);

/// Whether the platform side finds punctuation or emoji in the text.
bool isPunct(const std::string& text);
/// Only digits, and at least one.
bool isDigit(std::string_view text);
/// Only ASCII letters and digits; true for "".
bool isAlNum(std::string_view text);
/// Counts bytes; both ends are included.
bool isLengthBetween(std::string_view text, int low, int high);
/// Only digits, one leading minus sign and one point, each optional.
bool is_number(std::string_view text);
/// True for the word "true" in any case.
bool stringToBool(std::string_view text);

}  // namespace emberlyn
