/*
 * Puts together the JSON text of server answers from raw string pieces. Some builders return a
 * whole object, others a bare list of keys, which answer() or contentAnswer() sets between the
 * braces of the envelope. Nothing here parses or escapes the text, so a payload has to be valid
 * JSON keys without outer braces. In the format strings a doubled brace prints one, while braces
 * inside an argument pass through unchanged.
 */
#include "support/SampleAnswers.h"

#include <fmt/core.h>

namespace emberlyn::sample {
namespace {

// These pieces neither begin nor end with a comma; the format strings that take them in supply the
// commas around them.
constexpr char kRanges[] =
    R"("min_lvl":1,"max_lvl":30,"min_hp":100,"max_hp":900,"min_atk":50,"max_atk":400,)"
    R"("min_rp":10,"max_rp":80)";
constexpr char kTraits[] =
    R"("cost":4,"faction_main_id":3,"faction_other_id":0,"element_main_id":2,)"
    R"("element_other_id":0,"active_skill_code":"A1","active_skill_cd":9,)"
    R"("leader_skill_code":"L1")";

// Kind 5 evolves into 105 and needs the kinds 6 and 7. The kinds named here need not be in the
// same answer.
std::string growth(int kind) {
    return fmt::format(R"("monster_exp_type_id":1,"mix_exp_multiplier":100,"mature_type_code":"N",)"
                       R"("evolution_monster_id":{},"evolutionMonsterMixInfo":[{},{}])",
                       kind + 100, kind + 1, kind + 2);
}

}  // namespace

// The comma before the payload is fixed, so the payload must hold at least one key. answer() meets
// this with its own keys, even when it is called without a payload.
std::string contentAnswer(const std::string& payload, int status) {
    return fmt::format(
        R"({{"status":{},"game_timestamp":"2026-01-15 12:00:00","server_status":1,)"
        R"("ios_version":"1.0","android_version":"1.0.0","download_link":"store.example",)"
        R"("skip_version":0,"download_monster_master_version":7,{}}})",
        status, payload);
}

// The joining comma is added only for a payload that has something in it; an empty one would
// otherwise leave a comma before the closing brace.
std::string answer(const std::string& payload, int status) {
    return contentAnswer(R"("clan_war_corvane_exp":60,"clan_war_phoenix_exp":40,)"
                         R"("clan_war_last_winner":"corvane","game_session":1,"player_status":1)" +
                             (payload.empty() ? "" : "," + payload),
                         status);
}

// The creation minute is id * 7 % 60: monster 1 gets 08:07, monster 8 gets 08:56 and monster 9
// gets 08:03. Up to 60 consecutive ids thus have different dates, whose order is not that of the
// ids. The HP also tell monsters apart: 100 plus the id.
std::string playerMonster(int id, int kind) {
    return fmt::format(
        R"({{"player_monster_id":{},"monster_id":{},"cdate":"2026-01-10 08:{:02}:00","code":5,)"
        R"("name":"火焰守護者","clan_code":"corvane","file_width":300,"file_height":320,{},)"
        R"("lvl":3,"exp":0,"hp":{},"atk":70,"rp":15,"rarity":2,"price":120,{},{}}})",
        id, kind, id * 7 % 60, kRanges, 100 + id, kTraits, growth(kind));
}

// The name ends in the id and holds angle brackets and an ampersand, which JSON takes as they are.
std::string monsterKind(int id) {
    return fmt::format(
        R"({{"monster_id":{0},"code":5,"name":"<Kind> & {0}",{1},"rarity":2,"price":120,)"
        R"("cost":4,"faction_main_id":3,"element_main_id":2,"active_skill_code":"A1",)"
        R"("active_skill_initial_cd":9,"active_skill_max_cd":5,"leader_skill_code":"L1",{2}}})",
        id, kRanges, growth(id));
}

// The first row goes without a comma, and no kinds at all give an empty but valid array.
std::string masterList(const std::vector<int>& kinds) {
    std::string rows;
    for (const int kind : kinds) rows += (rows.empty() ? "" : ",") + monsterKind(kind);
    return contentAnswer(R"("monsterMasterList":[)" + rows + "]");
}

// The id serves as the level too, so player 7 has level 7. Of the five braces at the end, the
// first closes the placeholder, and the other four print the two that close monsterInfo and the
// player.
std::string otherPlayer(int id) {
    return fmt::format(
        R"({{"fd_player_id":{0},"fd_player_name":"Bo","fd_player_game_id":9001,)"
        R"("fd_player_lvl":{0},"fd_player_last_login":"2026-01-14 12:00:00",)"
        R"("fd_helper_type":1,"fd_quest_fpt":10,"monsterInfo":{{"monster_id":8,"code":5,)"
        R"("name":"Imp","clan_code":"phoenix","exp":90,"lvl":3,"hp":150,"atk":70,"rp":15,)"
        R"("rarity":2,{1}}}}})",
        id, kTraits);
}

// Not a format string, so its braces stand single. loginPayload() passes it on as an argument,
// where they are not read as placeholders.
std::string playerInfo() {
    return R"({"player_id":42,"group_id":2,"game_id":100042,"game_code":"c0de","name":"Ada",)"
           R"("clan_code":"phoenix","exp":30,"lvl":3,"lvl_up":0,"sp":5,"max_sp":12,"max_cost":20,)"
           R"("max_team_slot":5,"max_fd_slot":21,"max_monster_slot":30,"gem":6,"gold":700,)"
           R"("fpt":80,"liked":0,"rated":0,"cdate":"2026-01-01 00:00:00","status":1,)"
           R"("sp_timer":"2026-01-15 11:49:30","fb_id":"f555","invitation_reward_count":1,)"
           R"("invitation_reward_last":0,"sp_count_time":600,"last_login":"2026-01-14 12:00:00",)"
           R"("total_login_day_count":9,"keep_login_day_count":2})";
}

std::string publicMessage() {
    return R"({"id":3,"type":1,"subject":"Gift","content":"For you","bonus_gem":1,)"
           R"("bonus_gold":0,"bonus_fpt":0,"date":"yesterday"})";
}

// Kinds start over after 50: monster 50 is of kind 50, monster 51 of kind 1. The teams name the
// monsters 1 and 2 whatever the count, so it takes at least 2 for both to be in the box.
std::string loginPayload(int monsterCount) {
    std::string monsters;
    for (int id = 1; id <= monsterCount; ++id) {
        monsters += (id > 1 ? "," : "") + playerMonster(id, (id - 1) % 50 + 1);
    }
    return fmt::format(
        R"("banner_image_link":"banner.png","banner_redirect_link":"news.example",)"
        R"("tutorial_progress":3,"invitation_reward_limit":10,"playerInfo":{0},)"
        R"("noticeBoardInfo":{{"title":"News","content":"<p>Hi</p>"}},)"
        R"("rewardBonusInfo":{{"keep_login_day":{1},"total_login_day":{1}}},)"
        R"("public_message_new_count":1,"publicMessageList":[{2}],)"
        R"("default_monster_team_id":1,"playerMonsterTeamInfo":[[1,2,0,0,0],[1,0,0,0,0]],)"
        R"("playerMonsterList":[{3}],"friendAcceptedList":[{4},{5}],"friendPendingList":[{6}],)"
        R"("gem_draw_popup":"<p>Gems</p>","gem_draw_message":"Gems",)"
        R"("gem_draw_sdate":"2026-01-01 00:00:00","gem_draw_edate":"2026-01-02 00:00:00",)"
        R"("fpt_draw_message":"Friends","new_gem_sdate":"",)"
        R"("new_gem_edate":"2026-02-01 00:00:00")",
        playerInfo(), R"({"count":2,"bonus_gem":0,"bonus_gold":500,"bonus_fpt":0})",
        publicMessage(), monsters, otherPlayer(7), otherPlayer(8), otherPlayer(9));
}

// For a missing text find() gives npos, and replace() throws std::out_of_range for a position past
// the end. A sample that has changed therefore cannot slip through unaltered.
std::string with(std::string text, const std::string& from, const std::string& to) {
    return text.replace(text.find(from), from.size(), to);
}

}  // namespace emberlyn::sample
