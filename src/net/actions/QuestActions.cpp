/*
 * Writes the requests that take a player from the list of areas down to a finished task, and reads
 * their answers. Each step narrows the last: area, mission, task, then the start, an optional
 * continue and the win. The answers for tasks, helpers and the start can instead report that the
 * mission has expired, and then carry none of their usual fields. A caller therefore checks
 * succeeded() first, then mission_expired, and then uses the rest.
 */
#include "net/actions/QuestActions.h"

#include "net/JsonObject.h"
#include "net/RequestText.h"

namespace emberlyn {
namespace {

// Writes the keys that the four task actions share, in a fixed order, and lets the caller append
// more. It has to return by value: the chain yields a reference to a temporary that dies with the
// return statement.
RequestText taskRequest(std::string_view action, std::string_view playerId, int areaId,
                        int missionId, int taskId) {
    return RequestText(action, playerId)
        .add("quest_area_id", areaId)
        .add("quest_mission_id", missionId)
        .add("quest_task_id", taskId);
}

}  // namespace

std::string GetQuestAreaList::getAPI(const std::string& playerId) {
    return RequestText("GetQuestAreaList", playerId).text();
}

bool GetQuestAreaList::parse(const JsonObject& json) {
    if (!APIResponse::parse(json)) return false;
    if (!succeeded()) return true;
    return json.read("questAreaList", questAreaList);
}

std::string GetQuestMissionList::getAPI(const std::string& playerId, int areaId) {
    return RequestText("GetQuestMissionList", playerId).add("quest_area_id", areaId).text();
}

bool GetQuestMissionList::parse(const JsonObject& json) {
    if (!APIResponse::parse(json)) return false;
    if (!succeeded()) return true;
    return json.read("area_title", area_title) && json.read("area_id_list", area_id_list) &&
           json.read("questMissionList", questMissionList);
}

// Sends the same keys as GetQuestTaskList, so the action's name is what tells a purchase from a
// listing.
std::string PurchaseMission::getAPI(const std::string& playerId, int areaId, int missionId) {
    return RequestText("PurchaseMission", playerId)
        .add("quest_area_id", areaId)
        .add("quest_mission_id", missionId)
        .text();
}

std::string GetQuestTaskList::getAPI(const std::string& playerId, int areaId, int missionId) {
    return RequestText("GetQuestTaskList", playerId)
        .add("quest_area_id", areaId)
        .add("quest_mission_id", missionId)
        .text();
}

bool GetQuestTaskList::parse(const JsonObject& json) {
    if (!APIResponse::parse(json)) return false;
    if (!succeeded()) return true;
    // Clears what an earlier parse into the same object may have left, so that an answer without
    // the key counts as not expired.
    mission_expired = 0;
    // If the key can be read, it decides the result: 1 is a valid answer with nothing more to
    // read, and another value such as 0 fails the parse. The title, colour and tasks are required
    // when the key can't be read.
    if (json.read("mission_expired", mission_expired)) return mission_expired == 1;
    return json.read("mission_title", mission_title) &&
           json.read("mission_list_color", mission_list_color) &&
           json.read("questTaskList", questTaskList);
}

std::string GetQuestHelperList::getAPI(const std::string& playerId, int areaId, int missionId,
                                       int taskId) {
    return taskRequest("GetQuestHelperList", playerId, areaId, missionId, taskId).text();
}

bool GetQuestHelperList::parse(const JsonObject& json) {
    if (!APIResponse::parse(json)) return false;
    if (!succeeded()) return true;
    mission_expired = 0;
    // Same rule as for the task list: an expired mission is a successful parse that leaves
    // questHelperList untouched, so the list may be empty or old.
    if (json.read("mission_expired", mission_expired)) return mission_expired == 1;
    return json.read("questHelperList", questHelperList);
}

// The request is kept in a variable because the teams are added conditionally, after the friend's
// id.
std::string StartQuest::getAPI(const std::string& playerId, int areaId, int missionId, int taskId,
                               int fdPlayerId, int teamIndex, const Teams& teams) {
    RequestText request = taskRequest("StartQuest", playerId, areaId, missionId, taskId);
    request.add("fd_player_id", fdPlayerId);
    // Index 0 is a real choice and sends the teams, while -1 leaves them out.
    if (teamIndex >= 0) request.addTeams(teamIndex, teams);
    return request.text();
}

bool StartQuest::parse(const JsonObject& json) {
    if (!APIResponse::parse(json)) return false;
    if (!succeeded()) return true;
    // Expiry is settled before the stamina and the waves are read, since an expired answer lacks
    // them and would otherwise fail.
    mission_expired = 0;
    if (json.read("mission_expired", mission_expired)) return mission_expired == 1;
    return json.read("player_sp", player_sp) && json.readDate("player_sp_timer", player_sp_timer) &&
           json.read("required_sp", required_sp) && json.read("drop_exp", drop_exp) &&
           json.read("startQuestList", startQuestList);
}

std::string ContinueQuest::getAPI(const std::string& playerId, int areaId, int missionId,
                                  int taskId) {
    return taskRequest("ContinueQuest", playerId, areaId, missionId, taskId).text();
}

std::string CompleteQuest::getAPI(const std::string& playerId, int areaId, int missionId,
                                  int taskId, const std::string& leaderSkillCode,
                                  const std::string& friendLeaderSkillCode) {
    return taskRequest("CompleteQuest", playerId, areaId, missionId, taskId)
        .addIfSet("leader_skill_code", leaderSkillCode)
        .addIfSet("friend_leader_skill_code", friendLeaderSkillCode)
        .text();
}

// Progress, reward and player info are required, while the monster list is optional.
bool CompleteQuest::parse(const JsonObject& json) {
    if (!APIResponse::parse(json)) return false;
    if (!succeeded()) return true;
    const bool complete = json.read("tutorial_progress", tutorial_progress) &&
                          json.read("win_reward", win_reward) &&
                          json.read("playerInfo", playerInfo);
    if (!complete) return false;

    const rapidjson::Value* monsters = json.find("playerMonsterList");
    // The flag tells a missing list from an empty one. If the key is absent or isn't an array, the
    // parse still succeeds and playerMonsterList keeps its old contents, so the caller must check
    // the flag before replacing its box. An array that parseArray rejects fails the answer, with
    // the flag already true.
    hasPlayerMonsterList = monsters && monsters->IsArray();
    return !hasPlayerMonsterList || parseArray(playerMonsterList, *monsters);
}

}  // namespace emberlyn
