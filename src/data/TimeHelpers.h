#pragma once

#include <cstdint>
#include <string>
#include <string_view>

/// Server dates and durations as text. Times are seconds since 1970, and the server's date texts
/// are the wall clock of UTC+8 wherever the device is.
namespace emberlyn {

inline constexpr std::int64_t kInvalidTime = -1;
/// How far the server's wall clock runs ahead of UTC: it is UTC+8.
inline constexpr std::int64_t kServerZoneOffset = 8 * 3600;
/// Moves 03:00 on the server's clock to midnight, where the game day turns.
inline constexpr std::int64_t kGameDayOffset = kServerZoneOffset - 3 * 3600;

/// Reads "2014-11-07 03:00:00"; kInvalidTime for a text that is no date.
std::int64_t sToT(std::string_view text);
std::string tToS(std::int64_t time);

/// The number of the game day, which turns at 03:00 on the server's clock.
constexpr std::int64_t gameDay(std::int64_t time) {
    return (time + kGameDayOffset) / 86400;
}

/// Minutes and seconds, as in "2:05".
std::string formatTime(std::int64_t seconds);

/// Localised durations in their largest unit; "" for a negative one.
std::string sToTimeLeftString(std::int64_t seconds);
std::string sToBattleTimeLeftString(std::int64_t seconds);
std::string sToEffectiveBattleTimeLeftString(std::int64_t seconds);
std::string sToLastLoginString(std::int64_t seconds);

}  // namespace emberlyn
