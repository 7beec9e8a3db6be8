#pragma once

#include <string>
#include <vector>

#include "engine/scene/Node.h"

namespace emberlyn {

class GameData;
class Sprite;

/// A column of icons for lasting effects, each with the turns it has left.
class EffectIconBoard : public Node {
public:
    /// Rebuilds the icons as soon as none of them pulses. In the player's turn it saves the battle.
    void refresh(bool animateLast, GameData* data);
    /// Pulses the icons of the effect with that index.
    void useAnimationByTag(int index);
    bool haveAnimatingIcons() const;

    const std::vector<Sprite*>& getIcons() const { return icons_; }

protected:
    static constexpr float kDigitWidth = 22;

    /// The skill icon of that number.
    static Ref<Sprite> createIcon(int picture);
    /// Adds a row for each effect to the emptied board.
    virtual void addRows(const GameData& data, bool animateLast) = 0;
    /// Adds the icon at its position, and `turns` to the right of `numberX`.
    void addIcon(const Ref<Sprite>& icon, const std::string& turns, float numberX, bool animate);
    /// Fades in something that belongs to an effect just added.
    static void appear(Node& node);

private:
    void refreshAction();

    std::vector<Sprite*> icons_;
    GameData* data_ = nullptr;
    bool animateLast_ = false;
};

}  // namespace emberlyn
