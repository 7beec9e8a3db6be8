#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace emberlyn::local_server {

/// The pieces between separators, empty ones included; none for an empty text.
std::vector<std::string_view> split(std::string_view text, char separator);

/// The value of a text that is one decimal number and nothing else.
std::optional<int> parseInt(std::string_view text, int base = 10);

/// Well-formed UTF-8 of 1 to 12 characters, none of them a control character.
bool isValidPlayerName(std::string_view name);

}  // namespace emberlyn::local_server
