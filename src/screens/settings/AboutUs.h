#pragma once

#include "screens/settings/SettingsScreen.h"

namespace emberlyn {

/// The legal statement, and links to the game's and the maker's pages. Each link asks first, since
/// it leaves the game.
class AboutUs final : public SettingsScreen {
public:
    static Ref<Scene> scene() { return sceneOf<AboutUs>(); }
    bool init();

    void didDismissWithButtonIndex(Node* popup, Node* button) override;

private:
    enum Link { kGameFanPage = 0, kMakerWebSite = 1, kMakerFanPage = 2 };

    void addLink(Link link, const char* captionKey, double y);
};

}  // namespace emberlyn
