#pragma once

#include <vector>

#include "local_server/World.h"

namespace emberlyn::local_server {

/// One enemy of a battle with what it leaves: a monster kind or else gold.
struct Foe {
    Enemy enemy;
    int capture = 0;
    int gold = 0;
};

struct BattlePlan {
    std::vector<std::vector<Foe>> waves;
    Battle battle;
};

/// What a task costs and gives while `event` runs.
int staminaFor(const Task& task, MissionEvent event);
int expFor(const Task& task, MissionEvent event);
bool isCleared(const Mission& mission, const std::set<int>& clearedTasks);

/// Rolls the drops of a task, and promises a gem when winning it first clears its mission.
BattlePlan planBattle(World& world, const Player& player, const Mission& mission, const Task& task);
/// The battle for the player's tutorial progress.
BattlePlan planTutorialBattle(World& world, const Player& player);

/// Gives the player and the helper what the battle promised, and returns the player monster ids
/// of the captures.
std::vector<int> rewardWin(World& world, Player& player, Battle& battle);

}  // namespace emberlyn::local_server
