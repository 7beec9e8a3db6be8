/*
 * Changes the orbs by passing the skill's data on to the board or the control panel. The subtype
 * of a transform skill picks between swapping listed attributes and dealing the whole board from a
 * list, while a strengthen skill makes a single call. Dimming asks the same board whether there is
 * an orb to work on.
 */
#include "battle/skills/ActiveOrbSkills.h"

#include <algorithm>

#include "battle/board/Grid33.h"
#include "battle/board/JoinAttributePanelLayer.h"

namespace emberlyn {
namespace {

constexpr char kOneToOne[] = "TeammateActivePearlTransformOneToOne";
constexpr char kAllToMany[] = "TeammateActivePearlTransformAllToMany";
constexpr char kChangesKey[] = "affectedPearlAttributes";

// The skill data stores attributes as the enum's numbers, so renumbering Attribute changes what
// the data means.
Attribute attributeOf(const Value& value) {
    return static_cast<Attribute>(value.asInt());
}

}  // namespace

bool TeammateActivePearlTransformSkill::shouldDim() const {
    const auto& board = *controlPanel().getJoinAttributePanelLayer();
    // Only the one-to-one subtype can be dimmed, and one change whose "from" is on the board keeps
    // it lit.
    return getSubType() == kOneToOne &&
           std::ranges::none_of(skillData()[kChangesKey].asArray(), [&](const Value& change) {
               return board.gridPointsHaveAttribute(attributeOf(change["from"]));
           });
}

void TeammateActivePearlTransformSkill::applyEffect() {
    auto& board = *controlPanel().getJoinAttributePanelLayer();
    if (getSubType() == kOneToOne) {
        // The changes reach the board one by one in the order of the data; a subtype that matches
        // neither name does nothing.
        for (const Value& change : skillData()[kChangesKey].asArray()) {
            board.transformGridPointsFromAttributeToAttribute(attributeOf(change["from"]),
                                                              attributeOf(change["to"]));
        }
    } else if (getSubType() == kAllToMany) {
        board.transformAllGridPointsToAttributes(
            orAny(listAt<Attribute>("toRandomPearlAttributes")));
    }
}

bool TeammateActivePearlStrengthenSkill::shouldDim() const {
    const auto& board = *controlPanel().getJoinAttributePanelLayer();
    return std::ranges::none_of(affectedTeammateAttributes, [&](Attribute attribute) {
        // None in the list stands for any orb, so it keeps the skill lit without a look at the
        // board.
        return attribute == Attribute::None || board.gridPointsHaveAttribute(attribute);
    });
}

void TeammateActivePearlStrengthenSkill::applyEffect() {
    controlPanel().addActivePearlStrengthenToAttributes(orAny(affectedTeammateAttributes),
                                                        affectedFactor);
}

}  // namespace emberlyn
