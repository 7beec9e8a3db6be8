#pragma once

#include <span>

#include "battle/board/GridPoint.h"
#include "battle/board/PlayerAttack.h"

// The arithmetic of the player's turn. Results depend on the precision of each step.
namespace emberlyn {

/// A run of this many orbs hits every enemy.
constexpr int kAttackAllLength = 4;
constexpr int kMaxExtraCombos = 50;

/// What a run adds to the attack of a teammate of its attribute.
int attackOfRun(const PlayerAttack& run, int baseAttack);
/// What a run adds to the turn's heal: nothing unless it is one of hearts.
int healOfRun(const PlayerAttack& run, int teamRecovery);
bool shouldComboProgress(size_t runCount, bool heals, bool anyTeammateAttacks);
/// The turn's attack with the skills' factors, which only ever raise it.
int boostedAttack(int totalAttack, int baseAttack, float leaderFactor, float activeFactor);
/// Beside the run, and clear of the screen's right edge.
Point comboMarkPosition(const PlayerAttack& run, std::span<const GridPoint> path, int comboNumber);

}  // namespace emberlyn
