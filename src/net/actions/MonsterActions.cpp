/*
 * Writes the requests for the monster box, the teams and the summons, and reads their answers.
 * Actions that change the box mostly answer with the whole box, which MonsterListAnswer reads;
 * MixMonster and DrawAnswer build on it and add their own fields. SellMonster is the exception and
 * reads back gold alone, so the caller has to take the sold monsters out of its own list or fetch
 * the box again.
 */
#include "net/actions/MonsterActions.h"

#include "net/JsonObject.h"
#include "net/RequestText.h"

namespace emberlyn {

// GetPlayerMonsterList and EvolveMonster use this as it is. On an unsuccessful status
// playerMonsterList is left as it was.
bool MonsterListAnswer::parse(const JsonObject& json) {
    if (!APIResponse::parse(json)) return false;
    if (!succeeded()) return true;
    return json.read("playerMonsterList", playerMonsterList);
}

std::string GetPlayerMonsterList::getAPI(const std::string& playerId) {
    return RequestText("GetPlayerMonsterList", playerId).text();
}

std::string GetPlayerMonsterTeam::getAPI(const std::string& playerId) {
    return RequestText("GetPlayerMonsterTeam", playerId).text();
}

bool GetPlayerMonsterTeam::parse(const JsonObject& json) {
    if (!APIResponse::parse(json)) return false;
    if (!succeeded()) return true;
    return json.read("default_monster_team_id", default_monster_team_id) &&
           json.read("playerMonsterTeamInfo", playerMonsterTeamInfo);
}

// The index and the teams go out in one call, so changing just the default team still means
// passing the teams.
std::string SetPlayerMonsterTeam::getAPI(const std::string& playerId, int teamIndex,
                                         const Teams& teams) {
    return RequestText("SetPlayerMonsterTeam", playerId).addTeams(teamIndex, teams).text();
}

// For the ids 4 and 9, the value of sell_monster_json is {"sellMonsterInfo":[4,9]}.
std::string SellMonster::getAPI(const std::string& playerId,
                                const std::vector<int>& playerMonsterIds) {
    return RequestText("SellMonster", playerId)
        .addIdList("sell_monster_json", "sellMonsterInfo", playerMonsterIds)
        .text();
}

bool SellMonster::parse(const JsonObject& json) {
    if (!APIResponse::parse(json)) return false;
    if (!succeeded()) return true;
    return json.read("gold", gold);
}

// The materials come before the monster that evolves, the reverse of MixMonster. RequestText keeps
// the order of the calls, so reordering them changes the request.
std::string EvolveMonster::getAPI(const std::string& playerId, int playerMonsterId,
                                  const std::vector<int>& materialIds) {
    return RequestText("EvolveMonster", playerId)
        .addIdList("evo_monster_json", "evoMonsterInfo", materialIds)
        .add("player_monster_id", playerMonsterId)
        .text();
}

std::string MixMonster::getAPI(const std::string& playerId, int playerMonsterId,
                               const std::vector<int>& materialIds) {
    return RequestText("MixMonster", playerId)
        .add("player_monster_id", playerMonsterId)
        .addIdList("mix_monster_json", "mixMonsterInfo", materialIds)
        .text();
}

// The base call returns true for an unsuccessful status too, so succeeded() is asked again before
// the extra fields are required.
bool MixMonster::parse(const JsonObject& json) {
    if (!MonsterListAnswer::parse(json)) return false;
    if (!succeeded()) return true;
    return json.read("player_monster_id", player_monster_id) &&
           json.read("mix_exp_factor", mix_exp_factor);
}

// Shared by the three summons. player_monster_id is a list here, not the single number of
// MixMonster, so one answer type fits a summon of one monster and of ten.
bool DrawAnswer::parse(const JsonObject& json) {
    if (!MonsterListAnswer::parse(json)) return false;
    if (!succeeded()) return true;
    return json.read("player_monster_id", player_monster_id);
}

std::string DrawGemMonster::getAPI(const std::string& playerId) {
    return RequestText("DrawGemMonster", playerId).text();
}

std::string DrawFptMonster::getAPI(const std::string& playerId) {
    return RequestText("DrawFptMonster", playerId).text();
}

std::string Draw10FptMonster::getAPI(const std::string& playerId) {
    return RequestText("Draw10FptMonster", playerId).text();
}

}  // namespace emberlyn
