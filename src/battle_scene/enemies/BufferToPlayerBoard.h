#pragma once

#include "battle_scene/enemies/EffectIconBoard.h"

namespace emberlyn {

class MonsterLayer;

/// The icons of the player's buffers, down the right edge of the screen.
class BufferToPlayerBoard final : public EffectIconBoard {
public:
    static Ref<BufferToPlayerBoard> create(const MonsterLayer& layer);
    bool init(const MonsterLayer& layer);
    /// The left edge of the column of icons on the screen as it now stands: the longer its
    /// numbers, the further left.
    float columnLeft() const;

private:
    void addRows(const GameData& data, bool animateLast) override;
    /// The middle of the icons: each digit beyond the first moves the column left by one.
    static float iconXFor(size_t longest);

    /// The layer that holds it and the enemies whose counters keep clear of it.
    const MonsterLayer* layer_ = nullptr;
    /// The most digits of a number in the column.
    size_t longest_ = 1;
};

}  // namespace emberlyn
