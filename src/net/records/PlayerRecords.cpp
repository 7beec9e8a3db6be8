/*
 * Reads the player's account, the login bonuses, the news and the box messages from JSON. Each
 * parse is a chain of reads that ends at the first failure. Some links test a value just read
 * instead of reading another: the clan code must be a known one, a social id needs its prefix and
 * a message needs a bonus.
 */
#include "net/records/PlayerRecords.h"

#include "data/TextHelpers.h"
#include "net/JsonObject.h"

namespace emberlyn {
namespace {

// Takes the leading "f" off the id: "f123" becomes "123". An empty id is accepted as it is, while
// "123" without the prefix fails the whole account.
bool readSocialId(const JsonObject& json, std::string& id) {
    if (!json.read("fb_id", id)) return false;
    // This test must stay before front(), which is undefined on an empty string.
    if (id.empty()) return true;
    if (id.front() != 'f') return false;
    id.erase(0, 1);
    return true;
}

}  // namespace

bool PlayerInfo::parse(const JsonObject& json) {
    // isClanCode has to follow the read of clan_code, because it tests the value that the read has
    // just stored.
    const bool complete =
        json.read("player_id", player_id) && json.read("group_id", group_id) &&
        json.read("game_id", game_id) && json.read("game_code", game_code) &&
        json.read("name", name) && json.read("clan_code", clan_code) && isClanCode(clan_code) &&
        json.read("exp", exp) && json.read("lvl", lvl) && json.read("lvl_up", lvl_up) &&
        json.read("sp", sp) && json.read("max_sp", max_sp) && json.read("max_cost", max_cost) &&
        json.read("max_team_slot", max_team_slot) && json.read("max_fd_slot", max_fd_slot) &&
        json.read("max_monster_slot", max_monster_slot) && json.read("gem", gem) &&
        json.read("gold", gold) && json.read("fpt", fpt) && json.read("liked", liked) &&
        json.read("rated", rated) && json.readDate("cdate", cdate) && json.read("status", status) &&
        json.readDate("sp_timer", sp_timer) && readSocialId(json, fb_id) &&
        json.read("invitation_reward_count", invitation_reward_count) &&
        json.read("invitation_reward_last", invitation_reward_last) &&
        json.read("sp_count_time", sp_count_time) && json.readDate("last_login", last_login) &&
        json.read("total_login_day_count", total_login_day_count) &&
        json.read("keep_login_day_count", keep_login_day_count);
    if (!complete) return false;

    // A list of just one id may arrive as a number.
    if (int onlyId = 0; json.read("lock_monster_info", onlyId)) {
        // Both forms end up as text, so a lone 42 is stored as "42" and later code handles one
        // format.
        lock_monster_info = iToS(onlyId);
    } else if (!json.read("lock_monster_info", lock_monster_info)) {
        // A list in neither form counts as empty and does not fail the account. Clearing it keeps
        // a reused object from holding on to the old ids.
        lock_monster_info.clear();
    }
    if (!json.read("collection_monster_info", collection_monster_info))
        collection_monster_info.clear();
    return true;
}

bool LoginDayBonus::parse(const JsonObject& json) {
    return json.read("count", count) && json.read("bonus_gem", bonus_gem) &&
           json.read("bonus_gold", bonus_gold) && json.read("bonus_fpt", bonus_fpt);
}

bool RewardBonusInfo::parse(const JsonObject& json) {
    return json.read("keep_login_day", keep_login_day) &&
           json.read("total_login_day", total_login_day);
}

bool NoticeBoardInfo::parse(const JsonObject& json) {
    return json.read("title", title) && json.read("content", content);
}

// A message whose three bonuses are all 0 is refused. The test stands after the three reads
// because it needs their values.
bool PublicMessage::parse(const JsonObject& json) {
    return json.read("id", id) && json.read("type", type) && json.read("subject", subject) &&
           json.read("content", content) && json.read("bonus_gem", bonus_gem) &&
           json.read("bonus_gold", bonus_gold) && json.read("bonus_fpt", bonus_fpt) &&
           (bonus_gem != 0 || bonus_gold != 0 || bonus_fpt != 0) && json.read("date", date);
}

}  // namespace emberlyn
