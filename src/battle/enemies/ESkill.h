#pragma once

#include <string>

#include "data/Attribute.h"

namespace emberlyn {

class Value;

/// What an enemy does when its cool-down runs out: one entry of "enemyskill.plist". The kinds only
/// hold their numbers, and MonsterLayer carries them out. This base acts as a normal attack.
struct ESkill {
    virtual ~ESkill() = default;
    /// Reads a table entry; false when a key is missing.
    virtual bool parse(const Value& entry);

    std::string description;
    std::string type;
    bool isUseOnceOnly = false;
};

struct NormalAttackESkill final : ESkill {};

struct RestESkill final : ESkill {};

struct BigHitESkill final : ESkill {
    bool parse(const Value& entry) override;
    float damageFactor = 0;
};

struct MultipleHitESkill final : ESkill {
    bool parse(const Value& entry) override;
    int hitCount = 0;
    float damageFactor = 0;
};

struct SelfRecoverESkill final : ESkill {
    bool parse(const Value& entry) override;
    float recoverFactor = 0;
};

struct OrbsChangeESkill final : ESkill {
    bool parse(const Value& entry) override;
    Attribute changeFrom{};
    Attribute changeTo{};
};

struct HealPlayerESkill final : ESkill {
    bool parse(const Value& entry) override;
    float healFactor = 0;
};

struct RegenOrbsESkill final : ESkill {
    bool parse(const Value& entry) override;
    Attribute regenType{};
    float regenFactor = 0;
    int regenTurn = 0;
};

struct DirectHitESkill final : ESkill {
    bool parse(const Value& entry) override;
    int hpDamage = 0;
};

}  // namespace emberlyn
