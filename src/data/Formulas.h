#pragma once

#include <cstdint>
#include <string>
#include <string_view>

/// Levels, experience and prices as the screens show them. A growth type is a kind's
/// monster_exp_type_id, and a growth letter its mature_type_code.
namespace emberlyn {

inline constexpr int kMaxPlayerLevel = 300;
/// A point of stamina comes back every so many seconds of the server's clock.
inline constexpr std::int64_t kSecondsPerStamina = 600;

/// The total experience at the start of a level.
int monLvToExp(int level, int growthType);
/// Not capped: callers apply the kind's max_lvl.
int monExpToLv(int exp, int growthType);
/// The progress within the current level, from 0 to 1.
float monGetLvBarScale(int exp, int growthType);
int monGetNextLvRequiredExp(int exp, int growthType);
int monLvToStat(int minStat, int maxStat, int level, int maxLevel, std::string_view growthLetter);

/// The experience from the start of a level to the next.
int playerNextLvRequiredExp(int level);
int playerLvToExp(int level);
int playerExpToLv(int exp);

/// The localisation key of a faction's name, or "".
std::string factionIdToString(int factionId);
/// In gold.
int getEvolutionPrice(int rarity);

}  // namespace emberlyn
