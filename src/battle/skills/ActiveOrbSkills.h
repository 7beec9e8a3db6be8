#pragma once

#include "battle/skills/TeammateActiveSkill.h"

/// The active skills that change the orbs on the board.
namespace emberlyn {

/// Turns the orbs of some attributes into others, or deals the whole board anew.
class TeammateActivePearlTransformSkill final : public TeammateActiveSkill {
public:
    bool shouldDim() const override;

private:
    void applyEffect() override;
};

/// Strengthens every orb of the listed attributes by a per cent.
class TeammateActivePearlStrengthenSkill final : public TeammateActiveSkill {
public:
    bool shouldDim() const override;

private:
    void applyEffect() override;
};

}  // namespace emberlyn
