#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "net/APIResponse.h"
#include "net/records/FriendRecords.h"
#include "net/records/MonsterRecords.h"
#include "net/records/PlayerRecords.h"

namespace emberlyn {

/// The player's whole state, with which all three ways of logging in are answered.
struct LoginAnswer : APIResponse {
    bool parse(const JsonObject& json) override;

    std::string banner_image_link;
    std::string banner_redirect_link;
    int tutorial_progress = 0;
    int invitation_reward_limit = 0;
    PlayerInfo playerInfo;
    NoticeBoardInfo noticeBoardInfo;
    RewardBonusInfo rewardBonusInfo;
    int public_message_new_count = 0;
    std::vector<PublicMessage> publicMessageList;
    int default_monster_team_id = 0;
    Teams playerMonsterTeamInfo;
    std::vector<PlayerMonster> playerMonsterList;
    std::vector<FriendAccepted> friendAcceptedList;
    std::vector<FriendAccepted> friendPendingList;
    std::string gem_draw_popup;  ///< HTML.
    std::string gem_draw_message;
    std::int64_t gem_draw_sdate = 0;
    std::int64_t gem_draw_edate = 0;
    std::string fpt_draw_message;
    std::int64_t fpt_draw_sdate = 0;  ///< Stays 0 in a LoadGame answer.
    std::int64_t fpt_draw_edate = 0;  ///< Stays 0 in a LoadGame answer.
    std::int64_t new_gem_sdate = 0;
    std::int64_t new_gem_edate = 0;
};

/// Logs in with the game code that the device has stored.
struct AutoStartGame final : LoginAnswer {
    static std::string getAPI(const std::string& gameCode, const std::string& pushToken,
                              const std::string& lockedList, const std::string& collectionList);
    bool parse(const JsonObject& json) override;

    int autoStart = 0;
};

/// Creates an account.
struct NewGame final : LoginAnswer {
    static std::string getAPI(const std::string& name, const std::string& invitationCode,
                              const std::string& clanCode, const std::string& monsterId,
                              const std::string& pushToken, const std::string& fbId,
                              const std::string& fbAccessToken, const std::string& fbResponse);
    bool parse(const JsonObject& json) override;
};

/// Logs in to an existing account, by id and password or by social identity.
struct LoadGame final : LoginAnswer {
    static std::string getAPI(const std::string& gameId, const std::string& password,
                              const std::string& pushToken, const std::string& fbId,
                              const std::string& fbAccessToken, const std::string& fbResponse);
};

}  // namespace emberlyn
