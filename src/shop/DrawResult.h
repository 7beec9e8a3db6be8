#pragma once

#include <vector>

#include "ui/BaseUI.h"

namespace emberlyn {

/// What a summon or an evolution has brought: several monsters on a page each, or the card of a
/// single one. It leads to the monsters hub, or to team editing when a team now costs too much.
class DrawResult final : public BaseUI {
public:
    static Ref<Scene> scene(const std::vector<int>& playerMonsterIds) {
        return sceneOf<DrawResult>(playerMonsterIds);
    }
    bool init(const std::vector<int>& playerMonsterIds);

    void didDismissWithButtonIndex(Node* popup, Node* button) override;

private:
    void addPages();
    void showOnlyMonster(Node* cover);
    void onButtonPressed(Node* page);
    BasePopup* queueCard(int playerMonsterId);

    std::vector<int> playerMonsterIds_;
};

}  // namespace emberlyn
