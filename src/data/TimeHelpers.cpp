/*
 * Server date texts and epoch seconds are turned into each other here, and spans of seconds into
 * display text. Parsing cuts one field after another off a shrinking view, then takes the server
 * zone offset away; printing adds the same offset back before it splits the day from the time. The
 * localised durations share one helper and differ only in key prefix and day limit.
 */
#include "data/TimeHelpers.h"

#include <fmt/core.h>

#include <charconv>
#include <chrono>

#include "data/Localization.h"
#include "data/TextHelpers.h"

namespace emberlyn {
namespace {

/// Removes a number in [low, high] and what must follow it from the front of the text.
bool takeField(std::string_view& text, int& field, int low, int high, std::string_view follower) {
    // from_chars skips no blanks and takes a minus sign, which the lower bound then rejects.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), field);
    if (error != std::errc() || field < low || field > high) return false;
    text.remove_prefix(end - text.data());
    if (!text.starts_with(follower)) return false;
    text.remove_prefix(follower.size());
    return true;
}

// The largest unit that isn't zero picks the key suffix, and the rest is cut off: 7199 seconds
// fill "Hour" with 1, and 59 seconds fill "Minute" with 0.
std::string durationText(std::int64_t seconds, const std::string& keyPrefix, int maxDays) {
    if (seconds < 0) return "";
    const auto fill = [&](const char* unit, std::int64_t count) {
        return formatString(getStringWithKey(keyPrefix + unit), iToFS(count));
    };
    const std::int64_t minutes = seconds / 60;
    const std::int64_t hours = minutes / 60;
    const std::int64_t days = hours / 24;
    if (hours == 0) return fill("Minute", minutes);
    if (days == 0) return fill("Hour", hours);
    // The limit itself still counts as days: with a limit of 7, day 7 fills "Day" and day 8 fills
    // "Over" with 7.
    return days > maxDays ? fill("Over", maxDays) : fill("Day", days);
}

}  // namespace

std::int64_t sToT(std::string_view text) {
    int y = 0, m = 0, d = 0, hour = 0, minute = 0, second = 0;
    const bool valid = takeField(text, y, 0, 9999, "-") && takeField(text, m, 1, 12, "-") &&
                       takeField(text, d, 1, 31, " ") && takeField(text, hour, 0, 23, ":") &&
                       takeField(text, minute, 0, 59, ":") && takeField(text, second, 0, 60, "");
    if (!valid) return kInvalidTime;

    using namespace std::chrono;
    const sys_seconds time =
        sys_days(year(y) / m / d) + hours(hour) + minutes(minute) + seconds(second);
    // "1970-01-01 08:00:00" on the server's clock gives 0.
    return (time - seconds(kServerZoneOffset)).time_since_epoch().count();
}

std::string tToS(std::int64_t time) {
    using namespace std::chrono;
    const sys_seconds wallClock = sys_seconds(seconds(time + kServerZoneOffset));
    // floor, unlike a cast, also finds the midnight before for times ahead of 1970, so the clock
    // part stays positive.
    const sys_days midnight = floor<days>(wallClock);
    const year_month_day date(midnight);
    const hh_mm_ss clock(wallClock - midnight);
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", static_cast<int>(date.year()),
                       static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                       clock.hours().count(), clock.minutes().count(), clock.seconds().count());
}

// Minutes aren't carried into hours, so 3600 gives "60:00".
std::string formatTime(std::int64_t seconds) {
    return fmt::format("{}:{:02}", seconds / 60, seconds % 60);
}

std::string sToTimeLeftString(std::int64_t seconds) {
    return durationText(seconds, "Time_Left_", 99);
}

std::string sToBattleTimeLeftString(std::int64_t seconds) {
    return durationText(seconds, "Battle_Time_Left_", 99);
}

std::string sToEffectiveBattleTimeLeftString(std::int64_t seconds) {
    return durationText(seconds, "Effective_Battle_Time_Left_", 99);
}

std::string sToLastLoginString(std::int64_t seconds) {
    return durationText(seconds, "Last_Login_", 7);
}

}  // namespace emberlyn
