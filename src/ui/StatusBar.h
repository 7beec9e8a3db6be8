#pragma once

#include "engine/services/NotificationCenter.h"
#include "engine/widgets/MenuItem.h"

namespace emberlyn {

class LabelAtlas;
class ShadowLabelTTF;

/// The strip at the top of the menu screens: level, stamina, wallet and the clan war's balance. It
/// follows the player's state, except for the level, which stays as it was when the bar was built.
class StatusBar final : public Node {
public:
    enum Button { kClanBadge = 0, kAddGems = 1 };

    static Ref<StatusBar> create(MenuCallback onButtonPressed) {
        return createNode<StatusBar>(std::move(onButtonPressed));
    }
    bool init(const MenuCallback& onButtonPressed);

    void updateStatBar();
    /// One refresh for a whole burst of changes.
    void updateStatBarAfterDelay();
    /// Refreshes the stamina alone.
    void didSPSchedulerUpdated();
    /// Switching the buttons off also hides the plus, whose place the gem count takes.
    void enableAllBtn(bool on);

private:
    void addClanWarGauge();
    void addLevel();
    void addButtons(const MenuCallback& onButtonPressed);
    ShadowLabelTTF* addCounter(double x, double y, Color color = kWhite);
    Node* addBar(float y);

    Node* clanWarGauge_ = nullptr;
    Node* spBar_ = nullptr;
    LabelAtlas* spCountDownLabel_ = nullptr;
    ShadowLabelTTF* spLabel_ = nullptr;
    ShadowLabelTTF* gemLabel_ = nullptr;
    ShadowLabelTTF* fpLabel_ = nullptr;
    ShadowLabelTTF* coinLabel_ = nullptr;
    // A player without a clan has no buttons.
    MenuItem* clanBadgeButton_ = nullptr;
    MenuItem* addGemButton_ = nullptr;
    Subscription dataUpdated_;
};

}  // namespace emberlyn
