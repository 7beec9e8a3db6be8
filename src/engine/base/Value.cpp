/*
 * Implements the ordered dictionary and the lenient reading of values. Numeric reads go through
 * asInt64 and asDouble, which parse text with leadingNumber and turn what has no number into 0.
 * Lookups that find nothing return references to shared constants, so chained reads through
 * missing keys work without a check at each step.
 */
#include "engine/base/Value.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>

namespace emberlyn {
namespace {

template <class Number>
Number leadingNumber(std::string_view text) {
    // from_chars accepts neither leading blanks nor a plus sign. When nothing else is left,
    // find_first_not_of returns npos, which min turns into the whole length.
    text.remove_prefix(std::min(text.find_first_not_of(" \t\r\n+"), text.size()));
    Number number = 0;
    // Stops at the first character that does not fit, so "12px" gives 12. On failure, overflow
    // included, the number stays 0.
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

}  // namespace

Dictionary::Dictionary() = default;

Dictionary::Dictionary(std::initializer_list<Entry> entries) {
    // Going through set makes a repeated key keep its first position and its last value.
    for (const auto& [key, value] : entries) set(key, value);
}

const Value* Dictionary::find(std::string_view key) const {
    // A linear search, since the entries stay in the order of adding rather than sorted.
    const auto found = std::ranges::find(entries_, key, &Entry::first);
    return found == entries_.end() ? nullptr : &found->second;
}

const Value& Dictionary::operator[](std::string_view key) const {
    static const Value kNull;
    const Value* value = find(key);
    return value ? *value : kNull;
}

void Dictionary::set(std::string_view key, Value value) {
    const auto found = std::ranges::find(entries_, key, &Entry::first);
    if (found == entries_.end()) {
        entries_.emplace_back(key, std::move(value));
    } else {
        found->second = std::move(value);
    }
}

void Dictionary::erase(std::string_view key) {
    std::erase_if(entries_, [&](const Entry& entry) { return entry.first == key; });
}

bool Dictionary::empty() const {
    return entries_.empty();
}

std::size_t Dictionary::size() const {
    return entries_.size();
}

std::vector<Dictionary::Entry>::const_iterator Dictionary::begin() const {
    return entries_.begin();
}

std::vector<Dictionary::Entry>::const_iterator Dictionary::end() const {
    return entries_.end();
}

bool Value::asBool() const {
    // Text is judged as text, not as a number: "no" is true although it reads as 0.
    if (const auto* text = std::get_if<std::string>(&data_))
        return !text->empty() && *text != "0" && *text != "false";
    return asDouble() != 0;
}

int Value::asInt() const {
    // Limits instead of wrapping: 3000000000 gives 2147483647.
    return static_cast<int>(std::clamp<std::int64_t>(asInt64(), INT_MIN, INT_MAX));
}

std::int64_t Value::asInt64() const {
    if (isInteger()) return std::get<std::int64_t>(data_);
    if (isString()) return leadingNumber<std::int64_t>(std::get<std::string>(data_));
    // Converting a double beyond the 64-bit range is undefined, so it is first held within 9e18,
    // just inside that range.
    return static_cast<std::int64_t>(std::clamp(asDouble(), -9e18, 9e18));
}

double Value::asDouble() const {
    if (isBool()) return std::get<bool>(data_);
    if (isInteger()) return static_cast<double>(std::get<std::int64_t>(data_));
    const double number = isReal()     ? std::get<double>(data_)
                          : isString() ? leadingNumber<double>(std::get<std::string>(data_))
                                       : 0;
    // Infinity and NaN read as 0, whether stored or parsed from text, so callers get a finite
    // number.
    return std::isfinite(number) ? number : 0;
}

std::string Value::asString() const {
    if (isString()) return std::get<std::string>(data_);
    if (isBool()) return asBool() ? "true" : "false";
    if (isInteger()) return std::to_string(asInt64());
    // Null, collections and held objects give an empty text.
    return isReal() ? fmt::format("{}", asDouble()) : "";
}

const Array& Value::asArray() const {
    static const Array kEmpty;
    return isArray() ? std::get<Array>(data_) : kEmpty;
}

const Dictionary& Value::asDictionary() const {
    static const Dictionary kEmpty;
    return isDictionary() ? std::get<Dictionary>(data_) : kEmpty;
}

}  // namespace emberlyn
