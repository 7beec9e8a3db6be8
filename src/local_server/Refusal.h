#pragma once

#include <stdexcept>

namespace emberlyn::local_server {

/// Thrown from anywhere inside an action to turn it down: its transaction is rolled back and the
/// client gets status 0. The reason is sent along, so it never quotes a secret.
class Refusal final : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

inline void require(bool condition, const char* reason) {
    if (!condition) throw Refusal(reason);
}

}  // namespace emberlyn::local_server
