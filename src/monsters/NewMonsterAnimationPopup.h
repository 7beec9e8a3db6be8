#pragma once

#include <vector>

#include "ui/BasePopup.h"

namespace emberlyn {

/// Reveals obtained monsters one after the other, with more splendour the rarer they are. It tells
/// its delegate once: after the last monster, or when a tap cuts the show short.
class NewMonsterAnimationPopup final : public BasePopup {
public:
    /// Both lists hold kinds. A kind of the second is marked as new the first time it appears.
    static Ref<NewMonsterAnimationPopup> create(BasePopupDelegate* delegate,
                                                const std::vector<int>& monsterIds,
                                                const std::vector<int>& newMonsterIds) {
        return createNode<NewMonsterAnimationPopup>(delegate, monsterIds, newMonsterIds);
    }
    bool init(BasePopupDelegate* popupDelegate, const std::vector<int>& monsterIds,
              const std::vector<int>& newMonsterIds);

private:
    void onPlayMonsterOutAnimation();
    void addLights(int rarity);
    void raiseMonster(int monsterId, int rarity);
    Ref<Node> createRareBanner(int rarity, float delay) const;
    void addNewMark();
    void onButtonPressed(Node* button) { end(0.25f, button); }
    void end(float seconds, Node* button);

    /// Those still to be shown.
    std::vector<int> monsterIds_;
    std::vector<int> newMonsterIds_;
    Sprite* upper_ = nullptr;
    Sprite* lower_ = nullptr;
    Sprite* circle_ = nullptr;
    bool isEnding_ = false;
};

}  // namespace emberlyn
