/*
 * Joins salt, text and salt, hashes the result with SHA-1 and spells the digest as text through
 * char2hex. Each of the 20 digest bytes becomes a blank and two digits, which gives the 60
 * characters. Stored digests are compared as text, so a change to this spelling makes them all
 * mismatch.
 */
#include "data/Digest.h"

#include <openssl/sha.h>

#include <array>

#include "data/TextHelpers.h"

namespace emberlyn {

std::string getSHA1HexCode(std::span<const unsigned char> bytes) {
    std::string text;
    for (const unsigned char byte : bytes) text += ' ' + char2hex(static_cast<char>(byte));
    return text;
}

std::string saltedDigest(std::string_view prefixSalt, std::string_view text,
                         std::string_view suffixSalt) {
    std::string salted(prefixSalt);
    salted.append(text).append(suffixSalt);
    std::array<unsigned char, SHA_DIGEST_LENGTH> digest{};
    SHA1(reinterpret_cast<const unsigned char*>(salted.data()), salted.size(), digest.data());
    return getSHA1HexCode(digest);
}

}  // namespace emberlyn
