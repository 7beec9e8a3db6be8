#pragma once

#include <string>
#include <vector>

#include "net/APIResponse.h"
#include "net/records/MonsterRecords.h"

namespace emberlyn {

/// The whole monster box.
struct MonsterListAnswer : APIResponse {
    bool parse(const JsonObject& json) override;

    std::vector<PlayerMonster> playerMonsterList;
};

/// Fetches the monster box.
struct GetPlayerMonsterList final : MonsterListAnswer {
    static std::string getAPI(const std::string& playerId);
};

/// Fetches the teams.
struct GetPlayerMonsterTeam final : APIResponse {
    static std::string getAPI(const std::string& playerId);
    bool parse(const JsonObject& json) override;

    int default_monster_team_id = 0;
    Teams playerMonsterTeamInfo;
};

/// Stores the teams, and which is the default.
struct SetPlayerMonsterTeam final : APIResponse {
    static std::string getAPI(const std::string& playerId, int teamIndex, const Teams& teams);
};

/// Sells monsters for gold.
struct SellMonster final : APIResponse {
    static std::string getAPI(const std::string& playerId,
                              const std::vector<int>& playerMonsterIds);
    bool parse(const JsonObject& json) override;

    int gold = 0;
};

/// Evolves a monster, which keeps its player monster id.
struct EvolveMonster final : MonsterListAnswer {
    static std::string getAPI(const std::string& playerId, int playerMonsterId,
                              const std::vector<int>& materialIds);
};

/// Feeds monsters to another.
struct MixMonster final : MonsterListAnswer {
    static std::string getAPI(const std::string& playerId, int playerMonsterId,
                              const std::vector<int>& materialIds);
    bool parse(const JsonObject& json) override;

    int player_monster_id = 0;
    int mix_exp_factor = 0;  ///< How well it went: a grade of 1 to 3.
};

/// The box after a summon.
struct DrawAnswer : MonsterListAnswer {
    bool parse(const JsonObject& json) override;

    std::vector<int> player_monster_id;  ///< The new monsters, in the order drawn.
};

/// Summons a monster for gems.
struct DrawGemMonster final : DrawAnswer {
    static std::string getAPI(const std::string& playerId);
};

/// Summons a monster for friend points.
struct DrawFptMonster final : DrawAnswer {
    static std::string getAPI(const std::string& playerId);
};

/// Summons ten monsters for friend points.
struct Draw10FptMonster final : DrawAnswer {
    static std::string getAPI(const std::string& playerId);
};

}  // namespace emberlyn
