#pragma once

#include <string>
#include <vector>

#include "data/Attribute.h"

namespace emberlyn {

class Value;

/// What an enemy does as its wave appears: one entry of "preemptiveskill.plist". The kinds only
/// hold their numbers, and MonsterLayer carries them out. This base does nothing.
struct PSkill {
    virtual ~PSkill() = default;
    /// Reads a table entry; false when a key is missing.
    virtual bool parse(const Value& entry);

    std::string description;
    std::string type;
};

struct RestPSkill final : PSkill {};

struct HpToAmountPSkill final : PSkill {
    bool parse(const Value& entry) override;
    int amount = 0;
};

struct HpToRatioPSkill final : PSkill {
    bool parse(const Value& entry) override;
    float ratio = 0;
};

struct HealPlayerPSkill final : PSkill {
    bool parse(const Value& entry) override;
    float healFactor = 0;
};

struct OrbsChangePSkill final : PSkill {
    bool parse(const Value& entry) override;
    Attribute changeFrom{};
    Attribute changeTo{};
};

struct AllOrbsChangePSkill final : PSkill {
    bool parse(const Value& entry) override;
    std::vector<Attribute> changeToList;
};

struct RegenOrbsPSkill final : PSkill {
    bool parse(const Value& entry) override;
    Attribute regenType{};
    float regenFactor = 0;
    int regenTurn = 0;
};

}  // namespace emberlyn
