#pragma once

#include <string>

#include "engine/scene/Sprite.h"

namespace emberlyn {

/// The colours, pictures and text keys that stand for the server's numbers.
class UIConstant final {
public:
    /// Grey for an unknown kind.
    static Color getQuestColor(int kind);
    /// Empty for an id that is no faction.
    static Ref<Sprite> getFactionById(int factionId);
    /// The text key of a quest's extra reward, or "".
    static std::string getQuestSpecialAttributes(int kind);
    /// An area's picture on the quest map; a blank sprite for an unknown area.
    static Ref<Sprite> getAreaButtonById(int areaId);
};

}  // namespace emberlyn
