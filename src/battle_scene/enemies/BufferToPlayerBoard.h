#pragma once

#include "battle_scene/enemies/EffectIconBoard.h"

namespace emberlyn {

/// The icons of the player's buffers, down the right edge of the screen.
class BufferToPlayerBoard final : public EffectIconBoard {
public:
    static Ref<BufferToPlayerBoard> create();
    /// The left edge of the column of icons on the screen, where its numbers are one digit long.
    static float columnLeft();

private:
    void addRows(const GameData& data, bool animateLast) override;
};

}  // namespace emberlyn
