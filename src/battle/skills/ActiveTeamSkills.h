#pragma once

#include "battle/skills/TeammateActiveSkill.h"

/// The active skills that act on the team itself.
namespace emberlyn {

/// Heals the team: by a fixed amount, by a multiple of one of the owner's stats, or fully.
class TeammateActiveHPRecoverSkill final : public TeammateActiveSkill {
public:
    bool isRefused() const override;
    bool shouldDim() const override { return isRefused(); }

private:
    void applyEffect() override { healTeam(healAmount()); }
    int healAmount() const;
};

/// Swaps its owner with the leader, leader skill and all. Used again as leader, it swaps back.
class TeammateActiveChangeLeaderSkill final : public TeammateActiveSkill {
public:
    /// A helper never leads, and the leader whom the player chose has nobody to swap back with.
    bool isRefused() const override;
    bool shouldDim() const override { return isRefused(); }

private:
    void applyEffect() override;
    /// The slot that trades places with the leader's.
    int otherSlot() const;
    void seat(Teammate& teammate, int slot);
};

}  // namespace emberlyn
