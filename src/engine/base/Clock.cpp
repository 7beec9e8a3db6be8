/*
 * Gives the system time until a value is held, and from then on that value.
 */
#include "engine/base/Clock.h"

#include <atomic>
#include <ctime>
#include <limits>

namespace emberlyn::Clock {
namespace {

constexpr std::int64_t kNotHeld = std::numeric_limits<std::int64_t>::min();
std::atomic<std::int64_t> heldAt = kNotHeld;

}  // namespace

std::int64_t now() {
    // Read once, so that another thread's set cannot fall between the test and the return.
    const std::int64_t held = heldAt;
    return held == kNotHeld ? std::time(nullptr) : held;
}

void set(std::optional<std::int64_t> seconds) {
    heldAt = seconds.value_or(kNotHeld);
}

}  // namespace emberlyn::Clock
