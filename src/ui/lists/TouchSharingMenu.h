#pragma once

#include <string>

#include "ui/lists/LongPressMenu.h"

namespace emberlyn {

/// The base of the menus that sit in something that moves. It shares each touch with that host,
/// and fires no item when the touch turns out to be a drag. A long press takes 0.2 s.
class TouchSharingMenu : public LongPressMenu {
public:
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

    // "" plays nothing. A touch ends as a tap, or is cancelled by becoming a drag.
    std::string touchBeganSoundName;
    std::string touchEndedSoundName;
    std::string touchCancelledSoundName;

protected:
    enum class Phase { Began, Moved, Ended, Cancelled };

    virtual void share(Phase phase, const Touch& touch) = 0;
    /// How many moves make a drag of a touch that ends far from its start.
    virtual int movesOfADrag() const = 0;

private:
    float longPressDelay() const override { return 0.2f; }
    void onTouchesDropped() override;
    bool isFarFromStart(const Touch& touch) const;

    Touch firstTouch_;
    int moves_ = 0;
};

}  // namespace emberlyn
