/*
 * Reads the three monster records from JSON, and labels and orders the monsters that the player
 * owns. Templates read the runs of keys that two records share, and each parse joins them with its
 * own reads through &&, so the first failing key fails the whole record. For a sorted list,
 * comparatorFor supplies the order and getStringBySortCondition the matching text under each icon,
 * both chosen by the same condition.
 */
#include "net/records/MonsterRecords.h"

#include <array>

#include "data/Formulas.h"
#include "data/Localization.h"
#include "data/MonsterMasterList.h"
#include "data/TextHelpers.h"
#include "net/JsonObject.h"

namespace emberlyn {
namespace {

// The runs of keys that the three records have in common.

template <class Record>
bool readRanges(const JsonObject& json, Record& monster) {
    // The template needs every member named here to exist in Record. MonsterBasicInfo and
    // PlayerMonster have them; MonsterInfo has no ranges, so it cannot use this.
    return json.read("min_lvl", monster.min_lvl) && json.read("max_lvl", monster.max_lvl) &&
           json.read("min_hp", monster.min_hp) && json.read("max_hp", monster.max_hp) &&
           json.read("min_atk", monster.min_atk) && json.read("max_atk", monster.max_atk) &&
           json.read("min_rp", monster.min_rp) && json.read("max_rp", monster.max_rp);
}

// Serves PlayerMonster and MonsterInfo. MonsterBasicInfo has no second faction or element and no
// active_skill_cd, so its parse reads its own keys instead.
template <class Record>
bool readTraits(const JsonObject& json, Record& monster) {
    return json.read("cost", monster.cost) &&
           json.read("faction_main_id", monster.faction_main_id) &&
           json.read("faction_other_id", monster.faction_other_id) &&
           json.read("element_main_id", monster.element_main_id) &&
           json.read("element_other_id", monster.element_other_id) &&
           json.read("active_skill_code", monster.active_skill_code) &&
           json.read("active_skill_cd", monster.active_skill_cd) &&
           json.read("leader_skill_code", monster.leader_skill_code);
}

// Serves MonsterBasicInfo and PlayerMonster, the two records that carry evolution data. A key
// added here becomes required for both.
template <class Record>
bool readGrowth(const JsonObject& json, Record& monster) {
    return json.read("monster_exp_type_id", monster.monster_exp_type_id) &&
           json.read("mix_exp_multiplier", monster.mix_exp_multiplier) &&
           json.read("mature_type_code", monster.mature_type_code) &&
           json.read("evolution_monster_id", monster.evolution_monster_id) &&
           json.read("evolutionMonsterMixInfo", monster.evolutionMonsterMixInfo);
}

}  // namespace

bool MonsterBasicInfo::parse(const JsonObject& json) {
    // The status does not come from the answer. It is reset before the first read, so parsing into
    // a used object loses the old status even if the parse then fails.
    collectionStatus = CollectionStatus::NotMet;
    return json.read("monster_id", monster_id) && json.read("code", code) &&
           json.read("name", name) && readRanges(json, *this) && json.read("rarity", rarity) &&
           json.read("price", price) && json.read("cost", cost) &&
           json.read("faction_main_id", faction_main_id) &&
           json.read("element_main_id", element_main_id) &&
           json.read("active_skill_code", active_skill_code) &&
           json.read("active_skill_initial_cd", active_skill_initial_cd) &&
           json.read("active_skill_max_cd", active_skill_max_cd) &&
           json.read("leader_skill_code", leader_skill_code) && readGrowth(json, *this);
}

// Reads the monster's current stats only, without level ranges, price or evolution data.
bool MonsterInfo::parse(const JsonObject& json) {
    return json.read("monster_id", monster_id) && json.read("code", code) &&
           json.read("name", name) && json.read("clan_code", clan_code) && json.read("exp", exp) &&
           json.read("lvl", lvl) && json.read("hp", hp) && json.read("atk", atk) &&
           json.read("rp", rp) && json.read("rarity", rarity) && readTraits(json, *this);
}

bool PlayerMonster::parse(const JsonObject& json) {
    // The lock is no part of the answer, so it has to be set again after each parse, including a
    // failed one.
    isLocked = false;
    return json.read("player_monster_id", player_monster_id) &&
           json.read("monster_id", monster_id) && json.readDate("cdate", cdate) &&
           json.read("code", code) && json.read("name", name) &&
           json.read("clan_code", clan_code) && json.read("file_width", file_width) &&
           json.read("file_height", file_height) && readRanges(json, *this) &&
           json.read("lvl", lvl) && json.read("exp", exp) && json.read("hp", hp) &&
           json.read("atk", atk) && json.read("rp", rp) && json.read("rarity", rarity) &&
           json.read("price", price) && readTraits(json, *this) && readGrowth(json, *this);
}

// Shows the value that the list is sorted by, such as "350" for 350 HP. Conditions without a case
// of their own fall through to the level text at the end.
std::string PlayerMonster::getStringBySortCondition(UserMonsterSortBy condition) const {
    switch (condition) {
        case UserMonsterSortBy::Hp: return iToS(hp);
        case UserMonsterSortBy::Attack: return iToS(atk);
        case UserMonsterSortBy::Recovery: return iToS(rp);
        case UserMonsterSortBy::Cost: return iToS(cost);
        case UserMonsterSortBy::Rarity: return iToS(rarity);
        case UserMonsterSortBy::Faction:
            // The faction id becomes a text key first, and the key is then looked up in the
            // localized texts.
            return getStringWithKey(factionIdToString(faction_main_id));
        default: break;
    }
    // The limit comes from the master list's row for this kind, not from the record's own max_lvl.
    // With a limit of 50, level 49 gives "Lv.49", while level 50 or above gives "Lv." and the
    // localized text for "Max".
    const int maxLevel = MonsterMasterList::sharedList().getMonsterInfoWithID(monster_id).max_lvl;
    return "Lv." + (lvl >= maxLevel ? getStringWithKey("Max") : iToS(lvl));
}

PlayerMonster::Comparator PlayerMonster::comparatorFor(UserMonsterSortBy condition) {
    // The position in the table is the numeric value of the condition: 0 sorts by cdate, 5 by
    // level and 9 by rarity. A new condition needs its entry at the same position.
    static constexpr std::array<Comparator, 10> kComparators = {
        sortByCdate, sortByHp,      sortByAtk,  sortByRcv,     sortByName,
        sortByLvl,   sortByElement, sortByCost, sortByFaction, sortByRarity};
    const auto index = static_cast<std::size_t>(condition);
    // Values of 10 and above give null, and so do negative ones, which the unsigned cast makes
    // huge. Check the result before sorting with it.
    return index < kComparators.size() ? kComparators[index] : nullptr;
}

// The smaller cdate comes first, so the list runs from oldest to newest.
bool PlayerMonster::sortByCdate(const PlayerMonster& a, const PlayerMonster& b) {
    return a.cdate != b.cdate ? a.cdate < b.cdate : sortByRarity(a, b);
}

// The higher value comes first: 500 HP precedes 300 HP, and two monsters with 500 HP are left to
// sortByRarity.
bool PlayerMonster::sortByHp(const PlayerMonster& a, const PlayerMonster& b) {
    return a.hp != b.hp ? a.hp > b.hp : sortByRarity(a, b);
}

bool PlayerMonster::sortByAtk(const PlayerMonster& a, const PlayerMonster& b) {
    return a.atk != b.atk ? a.atk > b.atk : sortByRarity(a, b);
}

bool PlayerMonster::sortByRcv(const PlayerMonster& a, const PlayerMonster& b) {
    return a.rp != b.rp ? a.rp > b.rp : sortByRarity(a, b);
}

bool PlayerMonster::sortByName(const PlayerMonster& a, const PlayerMonster& b) {
    return a.name != b.name ? a.name < b.name : sortByRarity(a, b);
}

bool PlayerMonster::sortByLvl(const PlayerMonster& a, const PlayerMonster& b) {
    return a.lvl != b.lvl ? a.lvl > b.lvl : sortByRarity(a, b);
}

// Lower element ids come first, so monsters of one main element stand together.
bool PlayerMonster::sortByElement(const PlayerMonster& a, const PlayerMonster& b) {
    return a.element_main_id != b.element_main_id ? a.element_main_id < b.element_main_id
                                                  : sortByRarity(a, b);
}

bool PlayerMonster::sortByFaction(const PlayerMonster& a, const PlayerMonster& b) {
    return a.faction_main_id != b.faction_main_id ? a.faction_main_id > b.faction_main_id
                                                  : sortByRarity(a, b);
}

// Unlike the other orders, equal costs go to the monster id before rarity. With a cost of 10 each,
// kind 7 of rarity 3 precedes kind 9 of rarity 5; sortByRarity then decides only between monsters
// of the same kind.
bool PlayerMonster::sortByCost(const PlayerMonster& a, const PlayerMonster& b) {
    if (a.cost != b.cost) return a.cost > b.cost;
    return a.monster_id != b.monster_id ? a.monster_id < b.monster_id : sortByRarity(a, b);
}

// This also breaks the ties of every other order.
bool PlayerMonster::sortByRarity(const PlayerMonster& a, const PlayerMonster& b) {
    if (a.rarity != b.rarity) return a.rarity > b.rarity;
    if (a.monster_id != b.monster_id) return a.monster_id < b.monster_id;
    if (a.lvl != b.lvl) return a.lvl > b.lvl;
    // As the last tie-break, a monster outside the teams precedes one in a team. The result is
    // true only for that one combination, so two monsters with the same flag give false both ways.
    // A list sorted earlier can be out of order once isInTeam changes.
    return !a.isInTeam && b.isInTeam;
}

}  // namespace emberlyn
