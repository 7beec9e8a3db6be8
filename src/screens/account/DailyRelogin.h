#pragma once

#include "ui/BaseUI.h"

namespace emberlyn {

/// Tells the player that the game day has turned, and leads to the title screen for a new login.
class DailyRelogin final : public BaseUI {
public:
    /// Drops every pending answer and shows this screen, unless it is already there.
    static void directToRelogin();

    static Ref<Scene> scene() { return sceneOf<DailyRelogin>(); }
    ~DailyRelogin() override { isRedirected_ = false; }
    bool init();
    void onEnterTransitionDidFinish() override;
    void didDismissWithButtonIndex(Node* popup, Node* button) override;

private:
    static inline bool isRedirected_ = false;
};

}  // namespace emberlyn
