#pragma once

#include <string>
#include <string_view>

namespace emberlyn::local_server {

/// `bytes` unpredictable bytes in hexadecimal.
std::string randomToken(int bytes);
/// An unpredictable number from `low` up to, but not including, `high`.
int randomNumber(int low, int high);

/// SHA-256 in hexadecimal.
std::string digestOf(std::string_view text);
/// A comparison whose duration does not tell where the texts differ.
bool sameSecret(std::string_view a, std::string_view b);

/// "cost:salt:key" by scrypt, with a fresh salt. `quick` takes a cost fit only for tests.
std::string hashPassword(std::string_view password, bool quick);
bool verifyPassword(std::string_view password, std::string_view hash);

}  // namespace emberlyn::local_server
