#pragma once

#include <cstdint>
#include <string>

#include "net/APIObject.h"

namespace emberlyn {

inline constexpr char kClanCorvane[] = "corvane";
inline constexpr char kClanPhoenix[] = "phoenix";

inline bool isClanCode(const std::string& code) {
    return code == kClanCorvane || code == kClanPhoenix;
}

/// The player's account and wallet.
struct PlayerInfo final : APIObject {
    bool parse(const JsonObject& json) override;

    int player_id = 0;
    int group_id = 0;
    int game_id = 0;
    std::string game_code;
    std::string name;
    std::string clan_code;
    int exp = 0;
    int lvl = 0;
    int lvl_up = 0;
    int sp = 0;
    int max_sp = 0;
    int max_cost = 0;
    int max_team_slot = 0;
    int max_fd_slot = 0;
    int max_monster_slot = 0;
    int gem = 0;
    int gold = 0;
    int fpt = 0;
    int liked = 0;
    int rated = 0;
    std::int64_t cdate = 0;
    int status = 0;
    std::int64_t sp_timer = 0;
    std::string fb_id;  ///< Without the "f" that the server puts before it.
    int invitation_reward_count = 0;
    int invitation_reward_last = 0;
    int sp_count_time = 0;
    std::int64_t last_login = 0;
    int total_login_day_count = 0;
    int keep_login_day_count = 0;
    std::string lock_monster_info;
    std::string collection_monster_info;
};

/// A count of login days, and today's bonus for it.
struct LoginDayBonus : APIObject {
    bool parse(const JsonObject& json) override;

    int count = 0;
    int bonus_gem = 0;
    int bonus_gold = 0;
    int bonus_fpt = 0;
};

/// The bonus for logging in on consecutive days.
struct KeepLoginDay final : LoginDayBonus {};

/// The bonus for the total of login days.
struct TotalLoginDay final : LoginDayBonus {};

/// Both bonuses of a login.
struct RewardBonusInfo final : APIObject {
    bool parse(const JsonObject& json) override;

    KeepLoginDay keep_login_day;
    TotalLoginDay total_login_day;
};

/// The news.
struct NoticeBoardInfo final : APIObject {
    bool parse(const JsonObject& json) override;

    std::string title;
    std::string content;  ///< HTML.
};

/// A message in the message box. It always has something attached.
struct PublicMessage final : APIObject {
    bool parse(const JsonObject& json) override;

    int id = 0;
    int type = 0;
    std::string subject;
    std::string content;
    int bonus_gem = 0;
    int bonus_gold = 0;
    int bonus_fpt = 0;
    std::string date;  ///< Shown as the server wrote it.
};

}  // namespace emberlyn
