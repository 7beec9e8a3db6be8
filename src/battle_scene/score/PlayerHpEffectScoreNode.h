#pragma once

#include "engine/scene/Node.h"

namespace emberlyn {

class DigitRow;
class GameData;

/// The heal (green) or damage (red) that pops up over the HP bar. It counts on from the amount
/// last shown, and fades away.
class PlayerHpEffectScoreNode final : public Node {
public:
    static Ref<PlayerHpEffectScoreNode> create(GameData* = nullptr) {
        return createNode<PlayerHpEffectScoreNode>();
    }
    bool init();

    void updateTotalLife(int amount, bool heal);
    /// Clears the number, so that the next one counts from 0.
    void reset();
    int getShownValue() const { return shown_; }

private:
    void clear();
    void pop(bool heal);

    DigitRow* healDigits_ = nullptr;
    DigitRow* damageDigits_ = nullptr;
    int shown_ = 0;
};

}  // namespace emberlyn
