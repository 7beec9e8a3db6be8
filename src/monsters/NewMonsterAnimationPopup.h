#pragma once

#include <vector>

#include "ui/BasePopup.h"
#include "ui/CustomMenuItemSprite.h"

namespace emberlyn {

/// Reveals obtained monsters one after the other.
// TODO: build the show; so far a tap anywhere just closes it.
class NewMonsterAnimationPopup final : public BasePopup {
public:
    static Ref<NewMonsterAnimationPopup> create(BasePopupDelegate* delegate,
                                                const std::vector<int>& /*monsterIds*/,
                                                const std::vector<int>& /*newMonsterIds*/) {
        auto popup = createNode<NewMonsterAnimationPopup>(delegate);
        placeButton(popup, MenuItem::create(popup->getContentSize(), popup->dismissal()));
        return popup;
    }
};

}  // namespace emberlyn
