#pragma once

#include "engine/scene/Node.h"

namespace emberlyn {

class DigitRow;
class GameData;

/// The team's "current / maximum" HP at the right end of its parent, the HP bar. It counts toward
/// every new value in about 30 frames.
class PlayerTotalHPNode final : public Node {
public:
    static Ref<PlayerTotalHPNode> create(GameData* data) {
        return createNode<PlayerTotalHPNode>(data);
    }
    bool init(GameData* data);
    void onEnter() override;

    void updateTotalLife(int hp);
    int getShownValue() const { return shown_; }

private:
    void showScore();

    GameData* data_ = nullptr;
    DigitRow* digits_ = nullptr;
    int shown_ = 0;
    int target_ = 0;
};

}  // namespace emberlyn
