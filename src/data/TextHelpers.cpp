/*
 * Converts numbers, lists, versions and format strings to and from text by plain byte handling.
 * The list and version functions share takePiece, which cuts one piece off a view and so drives
 * their loops. Reading is lenient: malformed numbers become 0 or the nearest limit instead of
 * raising an error. Each writer of a list has a reader that undoes it.
 */
#include "data/TextHelpers.h"

#include <fmt/core.h>

#include <algorithm>
#include <climits>
#include <cstdlib>

#include "platform/Velmora.h"

namespace emberlyn {
namespace {

constexpr auto npos = std::string_view::npos;

// Compares bytes directly, since the C function isdigit is undefined for negative char values such
// as UTF-8 bytes can give.
bool isDigitByte(char c) {
    return c >= '0' && c <= '9';
}

char lowerCase(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool isAlNumByte(char c) {
    return isDigitByte(c) || (lowerCase(c) >= 'a' && lowerCase(c) <= 'z');
}

/// Removes the first piece and its separator from the text.
std::string_view takePiece(std::string_view& text, char separator) {
    const std::size_t end = text.find(separator);
    const std::string_view piece = text.substr(0, end);
    // Without a separator the whole rest was the piece, so the text becomes empty, which ends the
    // callers' loops.
    text.remove_prefix(end == npos ? text.size() : end + 1);
    return piece;
}

/// Digits compare as numbers of any length, anything else byte by byte.
int compareVersionPieces(std::string_view a, std::string_view b) {
    if (isDigit(a) && isDigit(b)) {
        while (a.starts_with('0')) a.remove_prefix(1);
        while (b.starts_with('0')) b.remove_prefix(1);
        // Without leading zeros the longer number is the larger, so 10 beats 9; at equal length
        // the byte order below is the numeric order.
        if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
    }
    return a.compare(b);
}

/// The length of the printf conversion that the text starts with, or 0. The blank flag is not
/// recognised, so that "50% damage" stays prose.
std::size_t conversionLength(std::string_view text) {
    if (!text.starts_with('%')) return 0;
    // Skips flags, width, precision and length marks to the first other character, which has to be
    // a conversion letter: "%05.2f" gives 6. "%%" gives 0 and is left to formatString.
    const std::size_t letter = text.find_first_not_of("-+#.0123456789hlz", 1);
    if (letter == npos || std::string_view("sdiufgxXc").find(text[letter]) == npos) return 0;
    return letter + 1;
}

}  // namespace

std::string iToS(std::int64_t number) {
    return std::to_string(number);
}

std::string iToFS(std::int64_t number) {
    std::string text = iToS(number);
    // Keeps the minus sign out of the grouping, so -123 gets no comma after the sign. 1234567
    // becomes 1234,567 and then 1,234,567, working from the end so that earlier positions stay
    // valid.
    const std::size_t firstDigit = number < 0 ? 1 : 0;
    for (std::size_t end = text.size(); end > firstDigit + 3; end -= 3)
        text.insert(end - 3, 1, ',');
    return text;
}

std::string floatToString(float number) {
    return fmt::format("{:g}", static_cast<double>(number));
}

std::string formatString(std::string_view format,
                         std::initializer_list<std::string_view> arguments) {
    std::string text;
    auto argument = arguments.begin();
    while (!format.empty()) {
        if (const std::size_t length = conversionLength(format);
            length > 0 && argument != arguments.end()) {
            // The inserted text is not scanned again, so a percent sign inside an argument is
            // harmless. Surplus arguments are ignored, and "%d/%d" with only "3" gives "3/%d".
            text += *argument++;
            format.remove_prefix(length);
        } else {
            text += format.front();
            format.remove_prefix(format.starts_with("%%") ? 2 : 1);
        }
    }
    return text;
}

std::string formatString(std::string_view format, std::string_view a) {
    return formatString(format, std::initializer_list<std::string_view>{a});
}

std::string formatString(std::string_view format, std::string_view a, std::string_view b) {
    return formatString(format, std::initializer_list<std::string_view>{a, b});
}

int sToI(std::string_view text) {
    // The copy supplies the terminating zero that a view may lack. strtoll stops at its own limits
    // on overflow and the clamp narrows that to int: "3000000000" gives 2147483647, and "12abc"
    // gives 12.
    const long long number = std::strtoll(std::string(text).c_str(), nullptr, 10);
    return static_cast<int>(std::clamp<long long>(number, INT_MIN, INT_MAX));
}

// "a,,b," gives "a", "" and "b", and an empty text gives no pieces. The pieces point into the
// caller's text, which has to outlive them.
std::vector<std::string_view> splitText(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    while (!text.empty()) pieces.push_back(takePiece(text, separator));
    return pieces;
}

std::string ivToS(const std::vector<int>& numbers) {
    std::string text;
    for (const int number : numbers) {
        if (!text.empty()) text += ',';
        text += iToS(number);
    }
    return text;
}

std::vector<int> sToIV(std::string_view text) {
    std::vector<int> numbers;
    // An empty piece in the middle reads as 0, so "1,,3" gives 1, 0, 3.
    for (const std::string_view piece : splitText(text, ',')) numbers.push_back(sToI(piece));
    return numbers;
}

std::string pivToS(const IntPairs& pairs) {
    std::string text;
    for (const auto& [first, second] : pairs) {
        if (!text.empty()) text += ',';
        text += iToS(first) + ':' + iToS(second);
    }
    return text;
}

IntPairs sToPIV(std::string_view text) {
    IntPairs pairs;
    for (std::string_view piece : splitText(text, ',')) {
        // Leaves the part after the colon in piece. "3" and "7:" leave nothing there and are
        // skipped, while ":5" gives the pair 0 and 5.
        const std::string_view first = takePiece(piece, ':');
        if (!piece.empty()) pairs.emplace_back(sToI(first), sToI(piece));
    }
    return pairs;
}

std::string urlencode(std::string_view text) {
    std::string encoded;
    for (const char byte : text) {
        if (isAlNumByte(byte) || std::string_view("~!'()*").find(byte) != npos) {
            encoded += byte;
        } else {
            // Works byte by byte, so a UTF-8 character becomes several escapes: é turns into
            // %c3%a9. The hyphen, point and underscore are escaped too.
            encoded += '%' + char2hex(byte);
        }
    }
    return encoded;
}

std::string char2hex(char byte) {
    // Where char is signed, a byte above 0x7f would print as a negative number without the cast.
    // The padding to two digits keeps escapes and digests at a fixed length.
    return fmt::format("{:02x}", static_cast<unsigned char>(byte));
}

// The first differing piece decides: 1.10 passes against 1.9, because 10 and 9 compare as numbers.
// If all shared pieces are equal, the app passes unless the server's version has pieces left, so
// 1.2 fails against 1.2.1.
bool isVersionUpdated(std::string_view app, std::string_view server) {
    while (!app.empty() && !server.empty()) {
        const int order = compareVersionPieces(takePiece(app, '.'), takePiece(server, '.'));
        if (order != 0) return order > 0;
    }
    return server.empty();
}

bool isPunct(const std::string& text) {
    return Velmora::stringContainsPunc(text) || Velmora::stringContainsEmoji(text);
}

bool isDigit(std::string_view text) {
    return !text.empty() && std::ranges::all_of(text, isDigitByte);
}

bool isAlNum(std::string_view text) {
    return std::ranges::all_of(text, isAlNumByte);
}

bool isLengthBetween(std::string_view text, int low, int high) {
    // ssize is signed, so a negative bound is not turned into a huge unsigned number.
    return low <= std::ssize(text) && std::ssize(text) <= high;
}

bool is_number(std::string_view text) {
    // Only one minus sign is removed; a second one, or one further in, fails the character check
    // below.
    if (text.starts_with('-')) text.remove_prefix(1);
    return std::ranges::count(text, '.') <= 1 && text.find_first_not_of(".0123456789") == npos;
}

bool stringToBool(std::string_view text) {
    // Only the input is lowered, and the lengths have to match: "TRUE" is true, while "1" and
    // "true " are false.
    return std::ranges::equal(text, std::string_view("true"), {}, lowerCase);
}

}  // namespace emberlyn
