#pragma once

#include "battle/BufferToPlayer.h"
#include "battle/skills/TeammateActiveSkill.h"

namespace emberlyn {

/// The base of the active skills that put buffers on the player's side. Each is dimmed while a
/// buffer of its type is in force.
class TeammateActiveBufferSkill : public TeammateActiveSkill {
public:
    bool shouldDim() const override;

protected:
    using Buffers = std::vector<BufferToPlayer>;

    explicit TeammateActiveBufferSkill(BufferToPlayerType type) : type_(type) {}

    virtual Buffers makeBuffers() const = 0;
    /// What a buffer does once, as it is added.
    virtual void onBufferAdded(const BufferToPlayer&) {}

    BufferToPlayer::Attributes attributes() const { return orAny(affectedTeammateAttributes); }
    BufferToPlayer::Factions factions() const { return orAny(affectedTeammateFactions); }

private:
    void applyEffect() final;

    BufferToPlayerType type_;
};

/// The team strikes back at every enemy that hurts it.
class TeammateActiveCounterStrikeSkill final : public TeammateActiveBufferSkill {
public:
    TeammateActiveCounterStrikeSkill()
        : TeammateActiveBufferSkill(BufferToPlayerType::CounterStrike) {}

private:
    Buffers makeBuffers() const override;
};

/// Enemies of the listed attributes do less damage.
class TeammateActiveHurtReduceSkill final : public TeammateActiveBufferSkill {
public:
    TeammateActiveHurtReduceSkill() : TeammateActiveBufferSkill(BufferToPlayerType::HurtReduce) {}

private:
    Buffers makeBuffers() const override;
};

/// Multiplies the attack of the listed attributes and factions.
class TeammateActiveAttackUpSkill final : public TeammateActiveBufferSkill {
public:
    TeammateActiveAttackUpSkill() : TeammateActiveBufferSkill(BufferToPlayerType::AttackUp) {}

private:
    Buffers makeBuffers() const override;
    void onBufferAdded(const BufferToPlayer& buffer) override;
};

/// Multiplies the HP of the listed attributes and factions.
class TeammateActiveHPUpSkill final : public TeammateActiveBufferSkill {
public:
    TeammateActiveHPUpSkill() : TeammateActiveBufferSkill(BufferToPlayerType::HPUp) {}

private:
    Buffers makeBuffers() const override;
    void onBufferAdded(const BufferToPlayer& buffer) override;
};

/// Multiplies the recovery of the listed attributes and factions.
class TeammateActiveRecoveryPowerSkill final : public TeammateActiveBufferSkill {
public:
    TeammateActiveRecoveryPowerSkill()
        : TeammateActiveBufferSkill(BufferToPlayerType::RecoveryUp) {}

private:
    Buffers makeBuffers() const override;
    void onBufferAdded(const BufferToPlayer& buffer) override;
};

/// The attacks of the listed attributes and factions hit every enemy.
class TeammateActiveAttackAllSkill final : public TeammateActiveBufferSkill {
public:
    TeammateActiveAttackAllSkill() : TeammateActiveBufferSkill(BufferToPlayerType::AttackAll) {}

private:
    Buffers makeBuffers() const override;
};

/// Attacks are neither doubled nor halved by the enemy's attribute.
class TeammateActiveIgnoreAttributeSkill final : public TeammateActiveBufferSkill {
public:
    TeammateActiveIgnoreAttributeSkill()
        : TeammateActiveBufferSkill(BufferToPlayerType::IgnoreAttribute) {}

private:
    Buffers makeBuffers() const override;
};

/// New orbs are more often of the listed attributes. Also dimmed in a quest that deals none of
/// them.
class TeammateActiveTileRegenSkill final : public TeammateActiveBufferSkill {
public:
    TeammateActiveTileRegenSkill() : TeammateActiveBufferSkill(BufferToPlayerType::TileRegen) {}

    bool shouldDim() const override;

private:
    Buffers makeBuffers() const override;
};

}  // namespace emberlyn
