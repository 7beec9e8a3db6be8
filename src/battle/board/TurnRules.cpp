/*
 * Turns runs into attack and heal amounts, decides whether combos count, and places their marks.
 * The functions keep no state, and amounts are cut to whole numbers at each stage, so merging two
 * steps can change a result.
 */
#include "battle/board/TurnRules.h"

#include "battle/CorvaneFormula.h"
#include "battle/board/BoardRules.h"

namespace emberlyn {

namespace {

/// Each orb beyond the second adds 15 per cent.
int scaledByLength(int value, int length) {
    // A value of 101 with 5 orbs gives 101 x 1.45 = 146.45, cut to 146.
    return truncateToInt(value * (1 + (length - 2) * 0.15));
}

}  // namespace

int attackOfRun(const PlayerAttack& run, int baseAttack) {
    return truncateToInt(static_cast<float>(scaledByLength(baseAttack, run.length)) *
                         run.multiplier);
}

int healOfRun(const PlayerAttack& run, int teamRecovery) {
    return run.attribute == Attribute::Heart ? scaledByLength(teamRecovery, run.length) : 0;
}

bool shouldComboProgress(size_t runCount, bool heals, bool anyTeammateAttacks) {
    // A single run has to both heal and come with an attack; from two runs on, either is enough.
    return runCount >= 2 ? heals || anyTeammateAttacks : heals && anyTeammateAttacks;
}

int boostedAttack(int totalAttack, int baseAttack, float leaderFactor, float activeFactor) {
    const float base = static_cast<float>(baseAttack);
    const int boosted = truncateToInt(base * leaderFactor * activeFactor);
    if (boosted <= baseAttack || totalAttack <= 0) return totalAttack;
    // Total 300, base 100 and factors 2 and 1.5 give a boosted base of 300, so the total becomes
    // 900.
    return truncateToInt(static_cast<float>(totalAttack) * (static_cast<float>(boosted) / base));
}

Point comboMarkPosition(const PlayerAttack& run, std::span<const GridPoint> path, int comboNumber) {
    const Point middle = midpointOf(run, path);
    return middle + Point(middle.x > 490 ? -220 : 60, comboNumber % 2 == 1 ? 30 : 10);
}

}  // namespace emberlyn
