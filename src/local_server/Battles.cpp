/*
 * Plans what a battle will give before it is fought and pays it out once it is won. A plan fixes
 * what each enemy leaves and sums it into a Battle with the experience and gems; rewardWin later
 * pays from that Battle without rolling the drops again. Neither planner sets the task, the helper
 * or the friend points, which rewardWin also reads.
 */
#include "local_server/Battles.h"

#include <algorithm>

#include "data/TimeHelpers.h"
#include "local_server/Prices.h"

namespace emberlyn::local_server {
namespace {

/// Lays out the waves with `leaves`, which says what kind an enemy leaves, and totals the drops.
template <class Leaves>
BattlePlan plan(const Waves& waves, int goldPerEnemy, Leaves leaves) {
    BattlePlan result;
    for (const auto& wave : waves) {
        auto& foes = result.waves.emplace_back();
        for (const Enemy& enemy : wave) {
            // The enemy is passed in place, not as a copy, because planTutorialBattle compares its
            // address.
            const int capture = leaves(enemy);
            foes.push_back({enemy, capture, capture == 0 ? goldPerEnemy : 0});
            result.battle.reward.gold += foes.back().gold;
            if (capture != 0) result.battle.captures.push_back(capture);
        }
    }
    return result;
}

void advanceTutorial(World& world, Player& player, Battle& battle) {
    // The player may have skipped the tutorial since the battle began.
    if (player.tutorialProgress != battle.tutorialProgress) return;
    // Progress counts from 1, and 0 means no tutorial: with ten lessons, winning the tenth makes
    // 11, which ends it.
    if (++player.tutorialProgress <= std::ssize(world.content.tutorial)) return;
    player.tutorialProgress = 0;
    // The closing lesson is a gem summon that cannot be declined.
    battle.reward.gems = std::max(battle.reward.gems, kGemSummonPrice.gems - player.wallet.gems);
}

}  // namespace

int staminaFor(const Task& task, MissionEvent event) {
    // Rounds up, so 5 becomes 3 and 1 stays 1.
    return event == MissionEvent::HalfStamina ? (task.stamina + 1) / 2 : task.stamina;
}

int expFor(const Task& task, MissionEvent event) {
    return event == MissionEvent::DoubleExp ? task.exp * 2 : task.exp;
}

bool isCleared(const Mission& mission, const std::set<int>& clearedTasks) {
    return std::ranges::all_of(mission.tasks,
                               [&](const Task& task) { return clearedTasks.contains(task.id); });
}

BattlePlan planBattle(World& world, const Player& player, const Mission& mission,
                      const Task& task) {
    const MissionEvent event = mission.eventAt(world.now);
    const int gold = task.goldPerEnemy * (event == MissionEvent::DoubleGold ? 2 : 1);
    // A capturePercent of 20 sets the threshold at 200 in 1000, or at 300 while MoreDrops runs.
    const int perMille = event == MissionEvent::MoreDrops ? 15 : 10;
    BattlePlan result = plan(task.waves, gold, [&](const Enemy& enemy) {
        return world.roll(1000) < enemy.capturePercent * perMille ? enemy.monsterId : 0;
    });
    result.battle.exp = expFor(task, event);

    // This is a copy, so adding the task does not mark it cleared in the store. For a task cleared
    // before, insert reports false, so a replay promises no gem.
    auto cleared = world.store.clearedTasks(player.id);
    if (cleared.insert(task.id).second && isCleared(mission, cleared)) {
        result.battle.reward.gems = 1;
    }
    return result;
}

BattlePlan planTutorialBattle(World& world, const Player& player) {
    // Progress must lie between 1 and the number of lessons; at throws otherwise.
    const TutorialBattle& lesson = world.content.tutorial.at(player.tutorialProgress - 1);
    BattlePlan result = plan(lesson.waves, lesson.goldPerEnemy, [&](const Enemy& enemy) {
        // Only the last enemy of the last wave leaves a capture. Its address tells it from an
        // equal enemy elsewhere in the waves.
        if (lesson.captures.empty() || &enemy != &lesson.waves.back().back()) return 0;
        if (lesson.captures.size() == 1) return lesson.captures.front();
        // There is one capture for each element, and elements count from 1, so water, 2, takes the
        // second.
        return lesson.captures[world.content.kind(player.firstMonsterId).element - 1];
    });
    result.battle.tutorialProgress = player.tutorialProgress;
    result.battle.exp = lesson.exp;
    result.battle.reward.gems = lesson.gems;
    return result;
}

std::vector<int> rewardWin(World& world, Player& player, Battle& battle) {
    // A tutorial battle is fought in place of the task that the player chose, which it clears too.
    if (battle.taskId != 0) world.store.markCleared(player.id, battle.taskId);
    // Must come before earn, as it may raise the reward from what the wallet still lacks: at a
    // price of 5 gems, a player with 2 gets at least 3.
    if (battle.tutorialProgress != 0) advanceTutorial(world, player, battle);
    player.earn(battle.reward);
    player.gainExp(battle.exp, world.now);
    world.store.addClanScore(gameDay(world.now), player.clan, battle.exp);

    // The helper's points wait in the helper's own record, which is saved here. A computer player
    // gets none.
    if (auto helper = world.store.playerById(battle.helperId); helper && !helper->isComputer) {
        helper->waitingFriendPoints += battle.reward.friendPoints;
        world.store.save(*helper);
    }
    std::vector<int> captured;
    for (const int kind : battle.captures) captured.push_back(world.giveMonster(player, kind));
    return captured;
}

}  // namespace emberlyn::local_server
