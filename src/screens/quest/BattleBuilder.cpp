/*
 * Turns the server's answer and the player's stored choices into a battle ready to start. The
 * quest, the account figures, the team and the helper are copied in turn, and the enemies follow
 * as one wave for each quest of the answer. The teammates are added strictly in slot order, with
 * the helper last. A final check by the battle itself decides whether the caller gets it or null.
 */
#include "screens/quest/BattleBuilder.h"

#include "battle/GameData.h"
#include "battle/enemies/Monster.h"
#include "battle/save/SavedText.h"
#include "battle/team/Teammate.h"
#include "data/TextHelpers.h"
#include "data/UserGameData.h"
#include "engine/base/Utf8.h"
#include "net/actions/QuestActions.h"

namespace emberlyn {
namespace {

constexpr int kEnemyLevel = 10;

// Id 0 stands for no monster and becomes "", not "0", so an unfilled team slot and a round without
// a monster drop both read as empty text.
std::string idOrEmpty(int id) {
    return id == 0 ? "" : iToS(id);
}

// The width counts bytes, not characters: a title in three-byte characters keeps about a third as
// many of them as one in ASCII.
std::string fitted(const std::string& text, size_t width = GameData::kTextWidth) {
    return std::string(Utf8::cutToBytes(text, width));
}

void takeQuest(GameData& battle, const UserGameData& player) {
    battle.backgroundImageID =
        fitted(iToS(player.chosenMission.mission_fight_theme), GameData::kBackgroundImageIDWidth);
    battle.areaID = iToS(player.chosenAreaId);
    battle.areaName = fitted(player.chosenAreaTitle);
    battle.questID = iToS(player.chosenMission.mission_id);
    battle.questName = fitted(player.chosenMission.mission_title);
    battle.subQuestID = iToS(player.chosenTask.task_id);
    battle.subQuestName = fitted(player.chosenTask.task_title);

    // Tutorial steps 4 and 5 use this fixed list in place of the mission's own. The early return
    // keeps the loop below from adding the mission's tiles to it.
    if (player.tutorialStep == 4 || player.tutorialStep == 5) {
        using enum Attribute;
        battle.regenAttributes = {Fire, Water, Wood, Light, Heart};
        return;
    }
    for (const int orb : player.chosenMission.require_game_tile) {
        battle.regenAttributes.push_back(static_cast<Attribute>(orb));
    }
}

void takeAccount(GameData& battle, const UserGameData& player) {
    battle.playerTotalGemBeforeGameStart = player.gem;
    battle.playerExpBeforeGameStart = player.exp;
    battle.playerTotalCreditBeforeGameStart = player.gold;
    battle.playerFptBeforeGameStart = player.fpt;
    battle.playerMaxSpBeforeGameStart = player.maxSp;
    battle.playerMaxFdSlotBeforeGameStart = player.maxFdSlot;
    battle.playerMaxTeamCostBeforeGameStart = player.maxCost;
}

/// From one of the player's own monsters or from another player's.
TeammateProfile profileOf(const auto& monster) {
    // The level and `playerTeammateID` keep their defaults here: `addHelper` fills in the first
    // and `addTeam` the second.
    return {.hp = monster.hp,
            .attack = monster.atk,
            .recovery = monster.rp,
            .attributes = {static_cast<Attribute>(monster.element_main_id)},
            .factions = {static_cast<Faction>(monster.faction_main_id)},
            .teammateID = idOrEmpty(monster.monster_id),
            .leaderSkillID = monster.leader_skill_code,
            .activeSkillID = monster.active_skill_code,
            .coolDown = monster.active_skill_cd,
            .name = monster.name};
}

void addTeam(GameData& battle, const UserGameData& player, const std::vector<int>& team) {
    // The loop runs over the slots, not over `team`, so that the helper added next lands at
    // `kHelperSlot`. With two ids, slots 0 and 1 take them and any later slot looks up id 0; ids
    // beyond the last slot are ignored.
    for (size_t slot = 0; slot < GameData::kHelperSlot; ++slot) {
        const PlayerMonster monster =
            player.getUserMonsterByPlayerMonsterId(slot < team.size() ? team[slot] : 0);
        TeammateProfile profile = profileOf(monster);
        profile.playerTeammateID = iToS(monster.player_monster_id);
        battle.teammates.push_back(Teammate::create(profile));
    }
}

void addHelper(GameData& battle, const QuestHelper& helper, bool isTutorial) {
    TeammateProfile profile = profileOf(helper.monsterInfo);
    profile.level = helper.monsterInfo.lvl;
    // A strong helper would end a tutorial battle before its lessons do.
    if (isTutorial) profile.attack = 1;
    battle.teammates.push_back(Teammate::create(profile));
    // `back()` is the helper only because it has just been pushed.
    battle.teammates.back()->isFriend = helper.isFriend();

    battle.friendID = iToS(helper.fd_player_game_id);
    battle.friendPlayerID = iToS(helper.fd_player_id);
    battle.friendName = fitted(helper.fd_player_name);
    battle.friendLevel = helper.fd_player_lvl;
    battle.friendGainedFP = helper.fd_quest_fpt;
    battle.friendMonsterExp = helper.monsterInfo.exp;
    // Keeps the monster's own attack, even in a tutorial, where the teammate itself fights with 1.
    battle.friendMonsterAttack = helper.monsterInfo.atk;
}

// `attacksAtOnce` replaces only the first cooldown, with 1; later attacks follow `round.cd` as
// usual.
Ref<Monster> makeEnemy(const Round& round, bool attacksAtOnce) {
    return Monster::create({.level = kEnemyLevel,
                            .hp = round.hp,
                            .attack = round.atk,
                            .defend = round.dfd,
                            .initialCoolDown = attacksAtOnce ? 1 : round.initial_cd,
                            .coolDown = round.cd,
                            .attribute = static_cast<Attribute>(round.element_type_main_id),
                            .monsterID = iToS(round.monster_id),
                            .captureMonsterID = idOrEmpty(round.drop.monster_id),
                            .credit = round.drop.gold,
                            .pSkillInfo = round.pskill_info,
                            .eSkillInfo = round.eskill_info});
}

}  // namespace

Ref<GameData> buildBattle(const StartQuest& answer, const UserGameData& player,
                          const std::vector<int>& team) {
    const Ref<GameData> battle = GameData::create();
    battle->touchCountDownSecond = 6.0f;
    battle->firstJointRegenCoolDownSecond = 0.9f;
    battle->level = kEnemyLevel;
    battle->gameState = GameState::WavePrepare;
    battle->questExp = answer.drop_exp;
    takeQuest(*battle, player);
    takeAccount(*battle, player);
    addTeam(*battle, player, team);
    addHelper(*battle, player.chosenHelper, player.tutorialStep != 0);
    // Comes after `addTeam` and `addHelper`, so that the whole team, helper included, is there
    // when the HP is filled.
    battle->startWithFullHP();
    cutTextsToWidth(*battle);

    std::vector<GameData::Wave> waves;
    for (const Quest& quest : answer.startQuestList) {
        // The second tutorial battle opens with a lesson on being hit.
        const bool attacksAtOnce = player.tutorialStep == 2 && waves.empty();
        // Added only after `waves.empty()` was read, so the flag can be true for the first wave
        // alone. The reference holds until the next `emplace_back`, which may move the waves.
        GameData::Wave& wave = waves.emplace_back();
        for (const Round& round : quest.roundList) {
            // A schedule that does not parse, or names a skill that the tables lack, leaves that
            // enemy its plain attack; the battle goes on.
            wave.push_back(makeEnemy(round, attacksAtOnce));
        }
    }
    battle->setMonsters(waves);
    return battle->gameDataHaveError() ? nullptr : battle;
}

}  // namespace emberlyn
