/*
 * Turns the use of a skill into buffers on the player's side. The base class runs the same
 * sequence for its subclasses: makeBuffers builds the list, then each buffer goes into the game
 * data and gets its one-off effect through onBufferAdded. The subclasses differ in the factory
 * they call and in how they treat their lists: some split them with onePerEntry, others put a
 * whole list into one buffer. Whether a type is in force is asked of the game data, not remembered
 * here.
 */
#include "battle/skills/ActiveBufferSkills.h"

#include <algorithm>

#include "battle/GameData.h"
#include "battle/enemies/MonsterLayer.h"

namespace emberlyn {
namespace {

using Attributes = BufferToPlayer::Attributes;
using Factions = BufferToPlayer::Factions;

/// The list entry that matches nothing. It also ends a skill's list.
template <class Enum>
constexpr Enum kNothing = static_cast<Enum>(-1);

template <class Enum>
std::vector<Enum> upToNothing(std::vector<Enum> list) {
    // Without such an entry, find returns the end and nothing is erased. With one, the rest goes
    // too: {2, -1, 3} becomes {2}.
    list.erase(std::ranges::find(list, kNothing<Enum>), list.end());
    return list;
}

/// One buffer for each attribute and then for each faction, so that each has an icon of its own.
template <class Make>
std::vector<BufferToPlayer> onePerEntry(const Attributes& attributes, const Factions& factions,
                                        Make make) {
    std::vector<BufferToPlayer> buffers;
    for (Attribute attribute : upToNothing(attributes)) {
        // The faction list gets the entry that matches nothing, so this buffer stands for its
        // attribute alone. Two attributes and one faction give three buffers; two lists that are
        // empty or start with -1 give none.
        buffers.push_back(make(Attributes{attribute}, Factions{kNothing<Faction>}));
    }
    for (Faction faction : upToNothing(factions)) {
        buffers.push_back(make(Attributes{kNothing<Attribute>}, Factions{faction}));
    }
    return buffers;
}

}  // namespace

bool TeammateActiveBufferSkill::shouldDim() const {
    // Only the type counts: a buffer of this type dims the skill even if it came from another
    // skill or covers other attributes.
    return gameData().isBufferTypeAlreadyInPlayer(type_);
}

void TeammateActiveBufferSkill::applyEffect() {
    for (const BufferToPlayer& buffer : makeBuffers()) {
        gameData().addBufferToPlayer(buffer);
        // By now the game data holds this buffer, but not yet the ones after it in the list.
        onBufferAdded(buffer);
    }
    // This saves the battle, so it comes last.
    monsterLayer().refreshBufferToPlayerIcon(true);
}

auto TeammateActiveCounterStrikeSkill::makeBuffers() const -> Buffers {
    // An empty list falls back to the skill's attack attribute here, not to orAny as in
    // attributes().
    const Attributes strike = affectedTeammateAttributes.empty() ? Attributes{attackAttribute()}
                                                                 : affectedTeammateAttributes;
    return {
        BufferToPlayer::createCounterStrikeBuffer(skillCode(), turns(), affectedFactor, strike)};
}

auto TeammateActiveHurtReduceSkill::makeBuffers() const -> Buffers {
    return {BufferToPlayer::createHurtReduceBuffer(skillCode(), turns(), affectedFactor,
                                                   orAny(affectedMonsterAttributes))};
}

auto TeammateActiveAttackUpSkill::makeBuffers() const -> Buffers {
    return onePerEntry(attributes(), factions(), [this](Attributes attribute, Factions faction) {
        return BufferToPlayer::createAttackUpBuffer(skillCode(), turns(), affectedFactor, attribute,
                                                    faction);
    });
}

void TeammateActiveAttackUpSkill::onBufferAdded(const BufferToPlayer& buffer) {
    // Called once per buffer, so a skill with two attributes gets two calls, each for one of them.
    buffer.executeActiveAttackUpBufferWithTeammate(gameData());
}

auto TeammateActiveHPUpSkill::makeBuffers() const -> Buffers {
    return onePerEntry(attributes(), factions(), [this](Attributes attribute, Factions faction) {
        return BufferToPlayer::createHPUpBuffer(skillCode(), turns(), affectedFactor, attribute,
                                                faction);
    });
}

void TeammateActiveHPUpSkill::onBufferAdded(const BufferToPlayer& buffer) {
    buffer.executeActiveHPUpBufferWithTeammate(controlPanel());
}

auto TeammateActiveRecoveryPowerSkill::makeBuffers() const -> Buffers {
    // Both lists go into a single buffer, so onBufferAdded runs once per use, however many entries
    // they hold.
    return {BufferToPlayer::createRecoveryUpBuffer(skillCode(), turns(), affectedFactor,
                                                   attributes(), factions())};
}

void TeammateActiveRecoveryPowerSkill::onBufferAdded(const BufferToPlayer& buffer) {
    buffer.executeActiveRecoveryUpBufferWithTeammate(gameData());
}

auto TeammateActiveAttackAllSkill::makeBuffers() const -> Buffers {
    return {BufferToPlayer::createAttackAllBuffer(skillCode(), turns(), attributes(), factions())};
}

auto TeammateActiveIgnoreAttributeSkill::makeBuffers() const -> Buffers {
    return onePerEntry(attributes(), factions(), [this](Attributes attribute, Factions faction) {
        return BufferToPlayer::createIgnoreAttributeBuffer(skillCode(), turns(), attribute,
                                                           faction);
    });
}

bool TeammateActiveTileRegenSkill::shouldDim() const {
    // One listed attribute that the quest deals is enough to pass this second test; an empty list
    // fails it and dims the skill.
    return TeammateActiveBufferSkill::shouldDim() ||
           std::ranges::none_of(affectedTeammateAttributes, [this](Attribute attribute) {
               return gameData().regenAttributesHaveAttribute(attribute);
           });
}

auto TeammateActiveTileRegenSkill::makeBuffers() const -> Buffers {
    // The empty faction list yields no buffers, so the maker can ignore its second argument.
    return onePerEntry(attributes(), {}, [this](Attributes attribute, const Factions&) {
        return BufferToPlayer::createTileRegenBuffer(skillCode(), turns(), affectedFactor,
                                                     attribute);
    });
}

}  // namespace emberlyn
