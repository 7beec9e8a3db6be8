#pragma once

#include "battle/skills/TeammateActiveSkill.h"

namespace emberlyn {

/// The base of the active skills that hit enemies. A hit takes the HP at once; the enemy shows it,
/// and the skill ends, when the flying attack lands.
class TeammateActiveHitSkill : public TeammateActiveSkill {
protected:
    /// The player's target, else the automatic one, else the first living enemy, else null.
    Monster* singleTarget() const;
    /// A whole factor from "affectedfactor" to "affectedfactorto", both included.
    int randomWholeFactor() const;
    void hit(Monster& target, int damage);

private:
    void onAttackAnimationFinishedCallback(Monster& target, int damage);
};

/// Hits one enemy. Its subtype says how the damage is worked out, and whether the team pays for it
/// with all but one of its HP.
class TeammateActiveSingleAttackSkill final : public TeammateActiveHitSkill {
public:
    bool isRefused() const override;

private:
    void applyEffect() override;
    bool isSacrifice() const;
    void sacrificeHP();
    int baseDamage() const;
    int damageByTeamHP() const;
};

/// Hits every enemy of the listed attributes.
class TeammateActiveMultipleAttackSkill final : public TeammateActiveHitSkill {
public:
    bool shouldDim() const override;

private:
    void applyEffect() override;
    int baseDamage() const;
    int damageFor(const Monster& target, int base) const;
};

/// Hits one enemy, and heals the team by a per cent of the damage.
class TeammateActiveHPAbsorbSkill final : public TeammateActiveHitSkill {
private:
    void applyEffect() override;
};

}  // namespace emberlyn
