#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "net/APIObject.h"

namespace emberlyn {

/// An area of the quest map.
struct QuestArea final : APIObject {
    bool parse(const JsonObject& json) override;

    int area_id = 0;
    int area_seq_no = 0;
    std::string area_title;
    int area_cleared = 0;
};

/// A mission of an area. A date that the server left empty is 0, and so is a team
/// condition that does not apply.
struct QuestMission final : APIObject {
    bool parse(const JsonObject& json) override;

    int mission_id = 0;
    int mission_seq_no = 0;
    std::string mission_title;
    int mission_extra_reward_type = 0;
    std::int64_t mission_extra_reward_sdate = 0;
    std::int64_t mission_extra_reward_edate = 0;
    int mission_list_color = 0;
    int mission_fight_theme = 0;
    std::vector<int> require_game_tile;  ///< The orb attributes allowed in its battles.
    int require_team_faction = 0;
    int require_team_element = 0;
    int require_team_max_rarity = 0;
    int require_team_max_lvl = 0;
    int require_team_max_cost = 0;
    std::int64_t mission_sdate = 0;
    std::int64_t mission_edate = 0;
    int mission_cleared = 0;

    bool hasPrice = false;  ///< Whether the members below were sent.
    int price = 0;
    int price_unlock_status = 0;
    int price_unlock_duration = 0;
    std::int64_t price_unlock_edate = 0;
    int price_min_sp = 0;
};

/// A task of a mission: one battle.
struct QuestTask final : APIObject {
    bool parse(const JsonObject& json) override;

    int task_id = 0;
    int task_seq_no = 0;
    std::string task_title;
    int task_required_sp = 0;
    int task_round = 0;
    int task_drop_exp = 0;
    int task_cleared = 0;
};

/// What an enemy leaves when beaten.
struct Drop final : APIObject {
    bool parse(const JsonObject& json) override;

    int gold = 0;
    int monster_id = 0;  ///< 0 when there is nothing to capture.
};

/// One enemy of a wave.
struct Round final : APIObject {
    bool parse(const JsonObject& json) override;

    int monster_id = 0;
    int hp = 0;
    int atk = 0;
    int dfd = 0;
    int initial_cd = 0;
    int cd = 0;
    int element_type_main_id = 0;
    std::string eskill_info;
    std::string pskill_info;
    Drop drop;
};

/// One wave of a battle.
struct Quest final : APIObject {
    bool parse(const JsonObject& json) override;

    std::vector<Round> roundList;
};

/// The rewards of a won quest.
struct WinReward final : APIObject {
    bool parse(const JsonObject& json) override;

    int exp = 0;
    int fpt = 0;
    int gold = 0;
    int mission_gem = 0;
    std::vector<int> monster_id;
    std::vector<int> player_monster_id;

    // The battle scene fills in the rest for the result scene.
    int expBefore = 0;
    int gemBefore = 0;
    int goldBefore = 0;
    int fptBefore = 0;
    int maxSpBefore = 0;
    int maxFdSlotBefore = 0;
    int maxCostBefore = 0;
    std::string helperId;
    std::string helperName;
    std::string helperMonsterId;
    int helperLevel = 0;
    int helperHp = 0;
    int helperAttack = 0;
    int helperRecovery = 0;
    bool helperIsFriend = false;
    std::string helperPlayerId;
    int helperMonsterExp = 0;
    int helperMonsterLevel = 0;
    int helperSkillCoolDown = 0;
    std::string helperActiveSkillId;
};

}  // namespace emberlyn
