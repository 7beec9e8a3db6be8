#pragma once

#include <vector>

#include "battle/board/GridPoint.h"
#include "battle/board/PlayerAttack.h"
#include "engine/Layer.h"

namespace emberlyn {

class GameData;

/// The orb board. It takes the player's drag, keeps it to the joining rules, reports each run as it
/// is completed and deals new orbs behind the finger.
class JoinAttributePanelLayer final : public Layer {
public:
    static Ref<JoinAttributePanelLayer> create(GameData* data, bool restored);
    bool init(GameData* data, bool restored);

    /// Null for an id that names no point.
    GridPoint* getGridPointByPointID(int id) const;
    bool gridPointsHaveAttribute(Attribute attribute) const;

    // Orb changes. The battle state changes at once and the picture follows with a blink.
    // Attribute 0 stands for a random one, and so does an empty list.
    void transformGridPointToAttributeWithBlink(int pointID, Attribute attribute);
    void transformAllGridPointsToAttributes(const std::vector<Attribute>& attributes);
    void transformGridPointsFromAttributeToAttribute(Attribute from, Attribute to);
    void addActivePearlStrengthenToAttributes(const std::vector<Attribute>& attributes,
                                              float percent);
};

}  // namespace emberlyn
