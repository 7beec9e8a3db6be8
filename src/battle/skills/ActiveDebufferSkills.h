#pragma once

#include "battle/skills/TeammateActiveSkill.h"

/// The active skills that put a debuff on the enemies.
namespace emberlyn {

/// Poisons the enemies of the listed attributes with a multiple of one of the owner's stats.
class TeammateActivePoisonSkill final : public TeammateActiveSkill {
public:
    bool isRefused() const override;
    bool shouldDim() const override { return isRefused(); }

private:
    void applyEffect() override;
};

/// Takes a per cent off every enemy's defence.
class TeammateActiveBreakDefendSkill final : public TeammateActiveSkill {
public:
    bool isRefused() const override;
    bool shouldDim() const override { return isRefused(); }

private:
    void applyEffect() override;
};

/// Adds turns to every enemy's cool-down. The team gets one such use between two enemy attacks.
class TeammateActiveTurnDelaySkill final : public TeammateActiveSkill {
public:
    static constexpr char kSkillType[] = "TeammateActiveTurnDelaySkill";

    bool isRefused() const override { return turns() < 1; }
    bool shouldDim() const override;

private:
    void applyEffect() override;
    bool wasUsedSinceEnemiesAttacked() const;
};

/// Gives every enemy the first listed attribute for some turns.
class TeammateActiveMonsterChangeAttributeSkill final : public TeammateActiveSkill {
public:
    bool isRefused() const override;
    bool shouldDim() const override;

private:
    void applyEffect() override;
    Attribute newAttribute() const { return orAny(affectedMonsterAttributes).front(); }
};

}  // namespace emberlyn
