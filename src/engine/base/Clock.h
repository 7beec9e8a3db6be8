#pragma once

#include <cstdint>
#include <optional>

/// The one source of the time of day. Any thread may read it.
namespace emberlyn::Clock {

/// Seconds since 1970.
std::int64_t now();

/// Holds the clock at the given time; nothing gives it back to the system.
void set(std::optional<std::int64_t> seconds);

}  // namespace emberlyn::Clock
