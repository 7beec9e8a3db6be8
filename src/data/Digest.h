#pragma once

#include <span>
#include <string>
#include <string_view>

/// The digest that guards the stored master list and the saved battle against editing.
namespace emberlyn {

/// Each byte as a blank and two lower-case hexadecimal digits.
std::string getSHA1HexCode(std::span<const unsigned char> bytes);

/// The SHA-1 of the three texts joined, in the form above: 60 characters, beginning with a blank.
std::string saltedDigest(std::string_view prefixSalt, std::string_view text,
                         std::string_view suffixSalt);

}  // namespace emberlyn
