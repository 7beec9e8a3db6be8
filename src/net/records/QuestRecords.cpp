/*
 * Reads the quest map, its missions and tasks, the enemies of a battle and the rewards for
 * winning. The records nest: a Quest holds a list of Rounds, and each Round holds its Drop. Most
 * keys are required; the exception is a mission's price block, whose presence is decided by a
 * single key.
 */
#include "net/records/QuestRecords.h"

#include "data/TextHelpers.h"
#include "net/JsonObject.h"

namespace emberlyn {
namespace {

/// One attribute arrives as a number, several as a text such as "1,2,3".
bool readAllowedTiles(const JsonObject& json, std::vector<int>& tiles) {
    // Emptying the list first keeps a reused mission from adding new tiles to its old ones.
    tiles.clear();
    // The number form is tried first: 4 gives a list holding just 4, and the text form is not
    // looked at.
    if (int only = 0; json.read("require_game_tile", only)) {
        tiles.push_back(only);
        return true;
    }
    std::string text;
    if (!json.read("require_game_tile", text)) return false;
    for (const std::string_view piece : splitText(text, ',')) {
        // One bad piece fails the whole mission. With "1,x" the 1 is already in the list when the
        // x is refused, so the list is not to be used after a false result.
        if (!isDigit(piece)) return false;
        tiles.push_back(sToI(piece));
    }
    return true;
}

}  // namespace

bool QuestArea::parse(const JsonObject& json) {
    return json.read("area_id", area_id) && json.read("area_seq_no", area_seq_no) &&
           json.read("area_title", area_title) && json.read("area_cleared", area_cleared);
}

bool QuestMission::parse(const JsonObject& json) {
    const bool complete =
        json.read("mission_id", mission_id) && json.read("mission_seq_no", mission_seq_no) &&
        json.read("mission_title", mission_title) &&
        json.read("mission_extra_reward_type", mission_extra_reward_type) &&
        json.readDateOrEmpty("mission_extra_reward_sdate", mission_extra_reward_sdate) &&
        json.readDateOrEmpty("mission_extra_reward_edate", mission_extra_reward_edate) &&
        json.read("mission_list_color", mission_list_color) &&
        json.read("mission_fight_theme", mission_fight_theme) &&
        readAllowedTiles(json, require_game_tile) &&
        json.read("require_team_faction", require_team_faction) &&
        json.read("require_team_element", require_team_element) &&
        json.read("require_team_max_rarity", require_team_max_rarity) &&
        json.read("require_team_max_lvl", require_team_max_lvl) &&
        json.read("require_team_max_cost", require_team_max_cost) &&
        json.readDateOrEmpty("mission_sdate", mission_sdate) &&
        json.readDateOrEmpty("mission_edate", mission_edate) &&
        json.read("mission_cleared", mission_cleared);
    if (!complete) return false;

    // This key alone decides whether the mission has a price. Without it the parse succeeds and
    // the price members keep what they held, so test hasPrice before using them.
    hasPrice = json.read("price_unlock_status", price_unlock_status);
    if (!hasPrice) return true;
    // Once the status was sent, the other four price keys are required too, and a block that lacks
    // one of them fails the mission.
    return json.read("price", price) && json.read("price_unlock_duration", price_unlock_duration) &&
           json.readDateOrEmpty("price_unlock_edate", price_unlock_edate) &&
           json.read("price_min_sp", price_min_sp);
}

bool QuestTask::parse(const JsonObject& json) {
    return json.read("task_id", task_id) && json.read("task_seq_no", task_seq_no) &&
           json.read("task_title", task_title) && json.read("task_required_sp", task_required_sp) &&
           json.read("task_round", task_round) && json.read("task_drop_exp", task_drop_exp) &&
           json.read("task_cleared", task_cleared);
}

bool Drop::parse(const JsonObject& json) {
    return json.read("gold", gold) && json.read("monster_id", monster_id);
}

// The drop is read last and is required, so an enemy without a readable drop fails as a whole.
bool Round::parse(const JsonObject& json) {
    return json.read("monster_id", monster_id) && json.read("hp", hp) && json.read("atk", atk) &&
           json.read("dfd", dfd) && json.read("initial_cd", initial_cd) && json.read("cd", cd) &&
           json.read("element_type_main_id", element_type_main_id) &&
           json.read("eskill_info", eskill_info) && json.read("pskill_info", pskill_info) &&
           json.read("drop", drop);
}

bool Quest::parse(const JsonObject& json) {
    return json.read("roundList", roundList);
}

// Fills only the members that come from the answer. expBefore and the members declared after it
// are left untouched, so parsing neither sets nor resets them.
bool WinReward::parse(const JsonObject& json) {
    return json.read("exp", exp) && json.read("fpt", fpt) &&
           json.read("mission_gem", mission_gem) && json.read("gold", gold) &&
           json.read("monster_id", monster_id) && json.read("player_monster_id", player_monster_id);
}

}  // namespace emberlyn
