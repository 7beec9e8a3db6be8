#pragma once

#include <string>
#include <variant>
#include <vector>

#include "data/Attribute.h"

namespace emberlyn {

class Value;

// The kinds of preemptive skill, one for each "type" word of "preemptiveskill.plist". A kind holds
// only its numbers; each reads them from its table entry and is false when one is missing. The
// preemptive phase carries them out with one handler for each, so a kind that has none does not
// build.

/// "p_rest": the enemy only shows its caption.
struct RestPSkill {
    bool parse(const Value&) { return true; }
};

/// "p_hp_to_amount".
struct HpToAmountPSkill {
    bool parse(const Value& entry);
    int amount = 0;
};

/// "p_hp_to_ratio".
struct HpToRatioPSkill {
    bool parse(const Value& entry);
    float ratio = 0;
};

/// "p_heal_player".
struct HealPlayerPSkill {
    bool parse(const Value& entry);
    float healFactor = 0;
};

/// "p_orbs_change".
struct OrbsChangePSkill {
    bool parse(const Value& entry);
    Attribute changeFrom{};
    Attribute changeTo{};
};

/// "p_all_orbs_change". Without a list there is nothing to change to.
struct AllOrbsChangePSkill {
    bool parse(const Value& entry);
    std::vector<Attribute> changeToList;
};

/// "p_regen_orbs".
struct RegenOrbsPSkill {
    bool parse(const Value& entry);
    Attribute regenType{};
    float regenFactor = 0;
    int regenTurn = 0;
};

/// A type word that the game does not know. Such a skill is never used.
struct UnknownPSkill {
    bool parse(const Value&) { return true; }
};

using PSkillKind =
    std::variant<UnknownPSkill, RestPSkill, HpToAmountPSkill, HpToRatioPSkill, HealPlayerPSkill,
                 OrbsChangePSkill, AllOrbsChangePSkill, RegenOrbsPSkill>;

/// What an enemy does as its wave appears: one entry of "preemptiveskill.plist".
struct PSkill {
    /// Reads a table entry, the numbers of its kind included; false when a key is missing.
    bool parse(const Value& entry);

    std::string description;
    std::string type;
    PSkillKind kind;
};

}  // namespace emberlyn
