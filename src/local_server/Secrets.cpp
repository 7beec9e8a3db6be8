/*
 * Makes random tokens, digests and password hashes with OpenSSL and writes their bytes in
 * lowercase hexadecimal. A password hash carries its own cost and salt, so `verifyPassword` can
 * repeat the derivation of `hashPassword` whichever cost was used. When the random source or
 * scrypt fails, an exception is thrown and no result is returned.
 */
#include "local_server/Secrets.h"

#include <fmt/core.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <array>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <vector>

#include "local_server/Text.h"

namespace emberlyn::local_server {
namespace {

constexpr int kCost = 1 << 16;
constexpr int kQuickCost = 1 << 4;
constexpr int kBlockSize = 8;
constexpr int kParallelism = 2;
// scrypt needs about 128 * cost * block size bytes: 128 * 65536 * 8 is 64 MiB, which exceeds
// OpenSSL's default limit of 32 MiB.
constexpr std::uint64_t kMaxMemory = 128 << 20;

std::string toHex(std::span<const unsigned char> bytes) {
    std::string text;
    for (const unsigned char byte : bytes) text += fmt::format("{:02x}", byte);
    return text;
}

const unsigned char* bytesOf(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

std::string deriveKey(std::string_view password, std::string_view salt, int cost) {
    std::array<unsigned char, 32> key{};
    if (EVP_PBE_scrypt(password.data(), password.size(), bytesOf(salt), salt.size(), cost,
                       kBlockSize, kParallelism, kMaxMemory, key.data(), key.size()) != 1) {
        throw std::runtime_error("scrypt failed");
    }
    return toHex(key);
}

}  // namespace

std::string randomToken(int bytes) {
    std::vector<unsigned char> buffer(bytes);
    if (RAND_bytes(buffer.data(), bytes) != 1) throw std::runtime_error("no random bytes");
    return toHex(buffer);
}

int randomNumber(int low, int high) {
    // Eight bytes give 16 hexadecimal digits, which just fit an unsigned 64-bit number. The
    // divisor must be positive, so `high` has to exceed `low`.
    return low + static_cast<int>(std::stoull(randomToken(8), nullptr, 16) % (high - low));
}

std::string digestOf(std::string_view text) {
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
    SHA256(bytesOf(text), text.size(), digest.data());
    return toHex(digest);
}

bool sameSecret(std::string_view a, std::string_view b) {
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

std::string hashPassword(std::string_view password, bool quick) {
    const int cost = quick ? kQuickCost : kCost;
    const std::string salt = randomToken(16);
    // The salt enters scrypt as its 32 hexadecimal characters, not as the 16 bytes behind them;
    // `verifyPassword` relies on that.
    return fmt::format("{}:{}:{}", cost, salt, deriveKey(password, salt, cost));
}

bool verifyPassword(std::string_view password, std::string_view hash) {
    const auto fields = split(hash, ':');
    const auto cost = fields.size() == 3 ? parseInt(fields[0]) : std::nullopt;
    // A hash without exactly three fields, or with a cost that is no number, matches no password.
    return cost && sameSecret(deriveKey(password, fields[1], *cost), fields[2]);
}

}  // namespace emberlyn::local_server
