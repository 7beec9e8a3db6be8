#pragma once

#include <functional>

#include "engine/scene/Node.h"

namespace emberlyn {

class GameData;
class LayerColor;
class PlayerTotalHPNode;
class ProgressBar;
class Sprite;

/// The team's HP along the top of the control panel, with a grey bar that trails behind a loss.
/// During a drag it shows the time left instead. It lies at the panel's origin.
class TeamHPBar final : public Node {
public:
    /// `top` is the middle of the top edge of the panel's background.
    static Ref<TeamHPBar> create(GameData* data, Point top);
    bool init(GameData* data, Point top);

    /// At least 1 while any HP remains.
    static float percentageOf(int hp, int maximum);

    Sprite* getFrame() const { return frame_; }
    float getShownPercentage() const { return shownPercentage_; }

    void moveTo(int hp);
    /// Does not restart a timer that is running.
    void startTouchTimer(float seconds, std::function<void()> onTimeUp);
    void stopTouchTimer();

private:
    void showTimer(bool shown);

    GameData* data_ = nullptr;
    LayerColor* trail_ = nullptr;
    ProgressBar* bar_ = nullptr;
    ProgressBar* timer_ = nullptr;
    Sprite* frame_ = nullptr;
    PlayerTotalHPNode* number_ = nullptr;
    float shownPercentage_ = 0;
};

}  // namespace emberlyn
