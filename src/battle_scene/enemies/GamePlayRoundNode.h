#pragma once

#include <vector>

#include "engine/scene/Node.h"

namespace emberlyn {

class Sprite;
class SpriteBatch;

/// The round banner's "Round 3/10", centred on the node's position.
class GamePlayRoundNode final : public Node {
public:
    static Ref<GamePlayRoundNode> create();
    bool init();

    void updateRound(int current, int last);
    /// The caption and then the digits, for fading them together.
    std::vector<Node*> getSprites() const;

private:
    Sprite* caption_ = nullptr;
    SpriteBatch* digits_ = nullptr;
};

}  // namespace emberlyn
