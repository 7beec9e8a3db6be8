#pragma once

#include <string>
#include <vector>

#include "data/Attribute.h"

namespace emberlyn {

class GameData;
class Grid33;
class Monster;
class Teammate;

enum class BufferToPlayerType {
    None = 0,
    CounterStrike = 1,
    HurtReduce = 2,
    AttackUp = 3,
    HPUp = 4,
    RecoveryUp = 5,
    AttackAll = 6,
    IgnoreAttribute = 7,
    TileRegen = 8,
};

/// A lasting effect on the player's side, made by an active skill or by an enemy. It is a plain
/// value: make one with a factory and hand it to `GameData::addBufferToPlayer`.
/// In its two lists 0 stands for any, and a value that is no attribute or faction for none.
class BufferToPlayer final {
public:
    using Attributes = std::vector<Attribute>;
    using Factions = std::vector<Faction>;

    static constexpr int kEndless = -1;

    // A buffer of 0 turns never ends.
    static BufferToPlayer createCounterStrikeBuffer(std::string skillID, int turns, float factor,
                                                    Attributes attributes);
    static BufferToPlayer createHurtReduceBuffer(std::string skillID, int turns, float factor,
                                                 Attributes attributes);
    static BufferToPlayer createAttackUpBuffer(std::string skillID, int turns, float factor,
                                               Attributes attributes, Factions factions);
    static BufferToPlayer createHPUpBuffer(std::string skillID, int turns, float factor,
                                           Attributes attributes, Factions factions);
    static BufferToPlayer createRecoveryUpBuffer(std::string skillID, int turns, float factor,
                                                 Attributes attributes, Factions factions);
    static BufferToPlayer createAttackAllBuffer(std::string skillID, int turns,
                                                Attributes attributes, Factions factions);
    static BufferToPlayer createIgnoreAttributeBuffer(std::string skillID, int turns,
                                                      Attributes attributes, Factions factions);
    static BufferToPlayer createTileRegenBuffer(std::string skillID, int turns, float factor,
                                                Attributes attributes);

    /// Also restarts `turnLeft`.
    void setMaxTurn(int turns);

    bool isActiveHurtReducePlayerBufferEffectiveInMonster(const Monster& monster) const;
    /// What is left of `damage` dealt by that monster.
    int getActiveHurtReducePlayerBufferWithMonster(const Monster& monster, int damage) const;
    bool isActiveIgnoreAttributeBufferEffectiveWithAttribute(Attribute attribute) const;
    /// The teammate has one of the buffer's attributes or factions.
    bool affectsTeammate(const Teammate& teammate) const;
    /// The attribute of a new orb while this tile-regeneration buffer acts.
    Attribute getActiveTileRegenAttribute(const Attributes& regenAttributes) const;

    void executeCounterStrikeBufferToMonster(Grid33& panel, Monster& monster,
                                             int damageTaken) const;
    // The one-off effects, run once when the skill is used and undone when the buffer ends.
    void executeActiveAttackUpBufferWithTeammate(GameData& data) const;
    void executeActiveHPUpBufferWithTeammate(Grid33& panel) const;
    void executeActiveRecoveryUpBufferWithTeammate(GameData& data) const;

    /// Counts one turn. True when the buffer has run out and has undone its effect.
    bool onOneTurnFinished(GameData& data);

    BufferToPlayerType bufferType = BufferToPlayerType::None;
    std::string skillID;  ///< Empty when an enemy made it.
    int maxTurn = 0;
    int turnLeft = 0;
    float factor = 0;
    Attributes affectedAttributes;
    Factions affectedFactions;
    int turnExecuted = 0;
    int index = 0;  ///< The tag of its icon on the buffer board.
    bool isNewAddedByMonster = false;

private:
    static BufferToPlayer make(BufferToPlayerType type, std::string skillID, int turns,
                               float factor, Attributes attributes, Factions factions = {});

    bool concernsAttribute(Attribute attribute) const;
    std::vector<Teammate*> affectedTeammates(const GameData& data) const;
    void undoEffect(GameData& data) const;
};

}  // namespace emberlyn
