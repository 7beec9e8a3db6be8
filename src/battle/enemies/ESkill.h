#pragma once

#include <string>
#include <variant>

#include "data/Attribute.h"

namespace emberlyn {

class Value;

// The kinds of enemy skill, one for each "type" word of "enemyskill.plist". A kind holds only its
// numbers; each reads them from its table entry and is false when one is missing. The enemies'
// turn carries them out with one handler for each, so a kind that has none does not build.

/// "normal_attack".
struct NormalAttackESkill {
    bool parse(const Value&) { return true; }
};

/// "rest": the enemy only shows its caption.
struct RestESkill {
    bool parse(const Value&) { return true; }
};

/// "big_hit".
struct BigHitESkill {
    bool parse(const Value& entry);
    float damageFactor = 0;
};

/// "multiple_hit".
struct MultipleHitESkill {
    bool parse(const Value& entry);
    int hitCount = 0;
    float damageFactor = 0;
};

/// "self_recover".
struct SelfRecoverESkill {
    bool parse(const Value& entry);
    float recoverFactor = 0;
};

/// "orbs_change".
struct OrbsChangeESkill {
    bool parse(const Value& entry);
    Attribute changeFrom{};
    Attribute changeTo{};
};

/// "heal_player".
struct HealPlayerESkill {
    bool parse(const Value& entry);
    float healFactor = 0;
};

/// "regen_orbs".
struct RegenOrbsESkill {
    bool parse(const Value& entry);
    Attribute regenType{};
    float regenFactor = 0;
    int regenTurn = 0;
};

/// "direct_hit": damage that nothing reduces.
struct DirectHitESkill {
    bool parse(const Value& entry);
    int hpDamage = 0;
};

/// A type word that the game does not know. Such a skill acts as a normal attack.
struct UnknownESkill {
    bool parse(const Value&) { return true; }
};

using ESkillKind = std::variant<UnknownESkill, NormalAttackESkill, RestESkill, BigHitESkill,
                                MultipleHitESkill, SelfRecoverESkill, OrbsChangeESkill,
                                HealPlayerESkill, RegenOrbsESkill, DirectHitESkill>;

/// What an enemy does when its cool-down runs out: one entry of "enemyskill.plist".
struct ESkill {
    /// Reads a table entry, the numbers of its kind included; false when a key is missing.
    bool parse(const Value& entry);

    std::string description;
    std::string type;
    bool isUseOnceOnly = false;
    ESkillKind kind;
};

}  // namespace emberlyn
