#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "net/APIResponse.h"
#include "net/records/FriendRecords.h"
#include "net/records/MonsterRecords.h"
#include "net/records/PlayerRecords.h"
#include "net/records/QuestRecords.h"

namespace emberlyn {

/// Lists the areas open to the player.
struct GetQuestAreaList final : APIResponse {
    static std::string getAPI(const std::string& playerId);
    bool parse(const JsonObject& json) override;

    std::vector<QuestArea> questAreaList;
};

/// Lists an area's missions.
struct GetQuestMissionList final : APIResponse {
    static std::string getAPI(const std::string& playerId, int areaId);
    bool parse(const JsonObject& json) override;

    std::string area_title;
    std::vector<int> area_id_list;
    std::vector<QuestMission> questMissionList;
};

/// Unlocks a priced mission. Its answer is read as a GetQuestMissionList.
struct PurchaseMission final : APIResponse {
    static std::string getAPI(const std::string& playerId, int areaId, int missionId);
};

/// Lists a mission's tasks.
struct GetQuestTaskList final : APIResponse {
    static std::string getAPI(const std::string& playerId, int areaId, int missionId);
    bool parse(const JsonObject& json) override;

    int mission_expired = 0;  ///< When 1, the mission is over and nothing else was sent.
    std::string mission_title;
    int mission_list_color = 0;
    std::vector<QuestTask> questTaskList;
};

/// Lists the helpers on offer for a task.
struct GetQuestHelperList final : APIResponse {
    static std::string getAPI(const std::string& playerId, int areaId, int missionId, int taskId);
    bool parse(const JsonObject& json) override;

    int mission_expired = 0;  ///< When 1, the mission is over and nothing else was sent.
    std::vector<QuestHelper> questHelperList;
};

/// Pays the stamina and fetches the waves.
struct StartQuest final : APIResponse {
    /// A negative team index keeps the default team, and the teams are not sent.
    static std::string getAPI(const std::string& playerId, int areaId, int missionId, int taskId,
                              int fdPlayerId, int teamIndex, const Teams& teams);
    bool parse(const JsonObject& json) override;

    int mission_expired = 0;  ///< When 1, the mission is over and nothing else was sent.
    int player_sp = 0;
    std::int64_t player_sp_timer = 0;
    int required_sp = 0;
    int drop_exp = 0;
    std::vector<Quest> startQuestList;
};

/// Pays a gem to fight on after a defeat.
struct ContinueQuest final : APIResponse {
    static std::string getAPI(const std::string& playerId, int areaId, int missionId, int taskId);
};

/// Reports a win.
struct CompleteQuest final : APIResponse {
    static std::string getAPI(const std::string& playerId, int areaId, int missionId, int taskId,
                              const std::string& leaderSkillCode,
                              const std::string& friendLeaderSkillCode);
    bool parse(const JsonObject& json) override;

    int tutorial_progress = 0;
    WinReward win_reward;
    PlayerInfo playerInfo;
    bool hasPlayerMonsterList = false;
    std::vector<PlayerMonster> playerMonsterList;
};

}  // namespace emberlyn
