#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "data/SortConditions.h"
#include "net/APIObject.h"

namespace emberlyn {

/// How far the player knows a monster kind. It only rises.
enum class CollectionStatus { NotMet = 0, Seen = 1, Owned = 2 };

/// Each team's player monster ids by slot: the leader first, 0 for an empty slot.
using Teams = std::vector<std::vector<int>>;

/// A monster kind: one row of the master list.
struct MonsterBasicInfo final : APIObject {
    bool parse(const JsonObject& json) override;

    int monster_id = 0;
    int code = 0;
    std::string name;
    int min_lvl = 0;
    int max_lvl = 0;
    int min_hp = 0;
    int max_hp = 0;
    int min_atk = 0;
    int max_atk = 0;
    int min_rp = 0;
    int max_rp = 0;
    int rarity = 0;
    int price = 0;
    int cost = 0;
    int faction_main_id = 0;
    int element_main_id = 0;
    std::string active_skill_code;
    int active_skill_initial_cd = 0;
    int active_skill_max_cd = 0;
    std::string leader_skill_code;
    int monster_exp_type_id = 0;
    int mix_exp_multiplier = 0;
    std::string mature_type_code;
    int evolution_monster_id = 0;              ///< 0 for a kind that does not evolve.
    std::vector<int> evolutionMonsterMixInfo;  ///< The kinds that the evolution consumes.

    CollectionStatus collectionStatus = CollectionStatus::NotMet;
};

/// A monster that the player owns.
struct PlayerMonster final : APIObject {
    bool parse(const JsonObject& json) override;

    /// The short text under the monster's icon in a list sorted that way.
    std::string getStringBySortCondition(UserMonsterSortBy condition) const;

    using Comparator = bool (*)(const PlayerMonster&, const PlayerMonster&);
    /// Null for a value that names no order.
    static Comparator comparatorFor(UserMonsterSortBy condition);
    static bool sortByCdate(const PlayerMonster& a, const PlayerMonster& b);
    static bool sortByHp(const PlayerMonster& a, const PlayerMonster& b);
    static bool sortByAtk(const PlayerMonster& a, const PlayerMonster& b);
    static bool sortByRcv(const PlayerMonster& a, const PlayerMonster& b);
    static bool sortByName(const PlayerMonster& a, const PlayerMonster& b);
    static bool sortByLvl(const PlayerMonster& a, const PlayerMonster& b);
    static bool sortByElement(const PlayerMonster& a, const PlayerMonster& b);
    static bool sortByCost(const PlayerMonster& a, const PlayerMonster& b);
    static bool sortByFaction(const PlayerMonster& a, const PlayerMonster& b);
    static bool sortByRarity(const PlayerMonster& a, const PlayerMonster& b);

    int player_monster_id = 0;
    int monster_id = 0;
    std::int64_t cdate = 0;
    int code = 0;
    std::string name;
    std::string clan_code;
    int file_width = 0;
    int file_height = 0;
    int min_lvl = 0;
    int max_lvl = 0;
    int min_hp = 0;
    int max_hp = 0;
    int min_atk = 0;
    int max_atk = 0;
    int min_rp = 0;
    int max_rp = 0;
    int lvl = 0;
    int exp = 0;
    int hp = 0;
    int atk = 0;
    int rp = 0;
    int rarity = 0;
    int price = 0;
    int cost = 0;
    int faction_main_id = 0;
    int faction_other_id = 0;
    int element_main_id = 0;
    int element_other_id = 0;
    std::string active_skill_code;
    int active_skill_cd = 0;
    std::string leader_skill_code;
    int monster_exp_type_id = 0;
    int mix_exp_multiplier = 0;
    std::string mature_type_code;
    int evolution_monster_id = 0;
    std::vector<int> evolutionMonsterMixInfo;

    // No answer carries these; UserGameData maintains them.
    bool isInTeam = false;
    bool isLocked = false;
    bool canEvolve =
        false;  ///< No material is lacking, which also holds for a kind that needs none.
    /// Each material's kind, with the player monster id picked for it or 0.
    std::vector<std::pair<int, int>> evolutionMaterials;
};

/// Another player's leader monster.
struct MonsterInfo final : APIObject {
    bool parse(const JsonObject& json) override;

    int monster_id = 0;
    int code = 0;
    std::string name;
    std::string clan_code;
    int exp = 0;
    int lvl = 0;
    int hp = 0;
    int atk = 0;
    int rp = 0;
    int rarity = 0;
    int cost = 0;
    int faction_main_id = 0;
    int faction_other_id = 0;
    int element_main_id = 0;
    int element_other_id = 0;
    std::string active_skill_code;
    int active_skill_cd = 0;
    std::string leader_skill_code;
};

}  // namespace emberlyn
