/*
 * Converts between level and experience for monsters and players, and derives stats and prices.
 * Monster levels follow a power curve over 98 steps, and monExpToLv inverts monLvToExp, so the
 * exponents 2.5 and 0.4 have to change together; the bar and the next-level cost build on both.
 * Player levels add up the steps of playerNextLvRequiredExp in either direction. Type, faction and
 * rarity numbers count from 1, and one outside its table gives a fallback value.
 */
#include "data/Formulas.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>

namespace emberlyn {
namespace {

constexpr int kMonsterLevelSteps = 98;

/// Looks up a table that is numbered from 1.
template <class T, std::size_t N>
T entryOr(const std::array<T, N>& table, int number, T fallback) {
    return number >= 1 && number <= static_cast<int>(N) ? table[number - 1] : fallback;
}

/// The total experience at level 99.
int fullExperience(int growthType) {
    constexpr std::array kTotals = {1'000'000, 1'500'000, 2'000'000, 2'500'000,
                                    3'000'000, 4'000'000, 5'000'000};
    return entryOr(kTotals, growthType, 0);
}

// The exponent bends the curve: halfway, with stats from 100 to 200, E gives 162, N 150 and L 136.
// Any other letter gives exponent 0, and since pow(x, 0) is 1 even for x = 0, the stat is then
// maxStat at every level.
double growthExponent(std::string_view letter) {
    if (letter == "E") return 0.7;
    if (letter == "N") return 1.0;
    return letter == "L" ? 1.5 : 0.0;
}

/// Divides in single precision on purpose: the level thresholds depend on its rounding.
double singleQuotient(int dividend, int divisor) {
    // A negative dividend counts as 0, because pow of a negative base with a fractional exponent
    // would be NaN.
    return static_cast<float>(std::max(dividend, 0)) / static_cast<float>(divisor);
}

int ceilToInt(double value) {
    // Clamped before the cast, since converting a double outside the range of int is undefined.
    return static_cast<int>(std::clamp<double>(std::ceil(value), INT_MIN, INT_MAX));
}

}  // namespace

// For type 1, level 50 is 49/98 = 0.5 of the way, and 0.5^2.5 of 1,000,000 rounds up to 176,777.
// monExpToLv gives 50 for that amount and 49 for one point less.
int monLvToExp(int level, int growthType) {
    return ceilToInt(fullExperience(growthType) *
                     std::pow(singleQuotient(level - 1, kMonsterLevelSteps), 2.5));
}

int monExpToLv(int exp, int growthType) {
    const int total = fullExperience(growthType);
    if (total == 0) return 1;
    return static_cast<int>(std::pow(singleQuotient(exp, total), 0.4) * kMonsterLevelSteps) + 1;
}

float monGetLvBarScale(int exp, int growthType) {
    const int level = monExpToLv(exp, growthType);
    const int start = monLvToExp(level, growthType);
    const int span = monLvToExp(level + 1, growthType) - start;
    // An unknown growth type has both thresholds at 0; the full bar avoids a division by zero.
    if (span <= 0) return 1.0f;
    return std::min(static_cast<float>(singleQuotient(exp - start, span)), 1.0f);
}

int monGetNextLvRequiredExp(int exp, int growthType) {
    return monLvToExp(monExpToLv(exp, growthType) + 1, growthType) - exp;
}

int monLvToStat(int minStat, int maxStat, int level, int maxLevel, std::string_view growthLetter) {
    // A kind with a single level has no steps to divide by, so its progress stays 0.
    const double progress = maxLevel > 1 ? singleQuotient(level - 1, maxLevel - 1) : 0.0;
    const double range = static_cast<double>(maxStat) - minStat;
    return ceilToInt(minStat + range * std::pow(progress, growthExponent(growthLetter)));
}

int playerNextLvRequiredExp(int level) {
    constexpr std::array kFirstSteps = {12, 17, 28, 28, 48, 467, 600, 800, 1200, 3439};
    // The last step leads from level 299 to 300, so higher levels repeat its cost and levels below
    // 1 count as 1.
    level = std::clamp(level, 1, kMaxPlayerLevel - 1);
    if (level <= std::ssize(kFirstSteps)) return kFirstSteps[level - 1];
    return static_cast<int>(std::round(std::pow(level, 1.4034) * 62.06 - 100));
}

int playerLvToExp(int level) {
    int total = 0;
    for (int i = 1; i < std::min(level, kMaxPlayerLevel); ++i) total += playerNextLvRequiredExp(i);
    return total;
}

// Pays off one step after another: 57 points cover 12, 17 and 28 exactly and give level 4, while
// 56 give level 3. Experience beyond the last step stays at the top level.
int playerExpToLv(int exp) {
    for (int level = 1; level < kMaxPlayerLevel; ++level) {
        const int step = playerNextLvRequiredExp(level);
        if (exp < step) return level;
        exp -= step;
    }
    return kMaxPlayerLevel;
}

std::string factionIdToString(int factionId) {
    constexpr std::array kKeys = {"faction_evolve", "faction_mix", "faction_man",  "faction_beast",
                                  "faction_elf",    "faction_god", "faction_demon"};
    return entryOr<const char*>(kKeys, factionId, "");
}

int getEvolutionPrice(int rarity) {
    constexpr std::array kPrices = {1500, 3000, 10000, 25000, 45000, 50000};
    return entryOr(kPrices, rarity, 0);
}

}  // namespace emberlyn
