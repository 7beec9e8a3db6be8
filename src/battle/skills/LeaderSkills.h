#pragma once

#include "battle/skills/TeammateLeaderSkill.h"

/// The leader skills that leave the teammates' stats alone.
namespace emberlyn {

/// Strikes every enemy again after each turn's attack, or strikes back at an attacker.
class TeammateLeaderAttackSkill final : public TeammateLeaderSkill {
public:
    void executeSkill() override;

private:
    void perRoundAttackFinishedNotification();
    void oneMonsterAttackFinishedNotification(const Value& payload);
};

/// Does nothing itself: the enemies' turn reads its subtype and factor.
class TeammateLeaderHurtReduceSkill final : public TeammateLeaderSkill {};

/// Adds a per cent of the owner's recovery to each turn's heal.
class TeammateLeaderRecoverSkill final : public TeammateLeaderSkill {
public:
    void executeSkill() override;
};

/// Lengthens the drag time. Its other subtype, fighting will, is read by the enemies' turn.
class TeammateLeaderSpecialEffectSkill final : public TeammateLeaderSkill {
public:
    void executeSkill() override { setBuffering(true); }
    void unBuffer() override { setBuffering(false); }

private:
    void setBuffering(bool buffering);

    bool isBuffering_ = false;
};

}  // namespace emberlyn
