#pragma once

#include <string>

#include "data/Localization.h"
#include "ui/BasePopup.h"

namespace emberlyn {

/// Another player's card.
// TODO: build the card; so far it has only the name and the buttons of the result scene's variant.
class FriendDetailPopup final : public BasePopup {
public:
    static Ref<FriendDetailPopup> createFriendDetailWinQuestPopup(
        BasePopupDelegate* delegate, const std::string& name, int /*playerLevel*/, int /*gameId*/,
        int /*monsterId*/, int /*monsterExp*/, int /*skillCoolDown*/, int /*monsterLevel*/,
        int /*hp*/, int /*attack*/, int /*recovery*/, bool isFriend, int /*friendPoints*/) {
        auto popup = createNode<FriendDetailPopup>(delegate);
        popup->addBoard(name);
        if (isFriend) {
            popup->addLongButton(getStringWithKey("OK"), 0);
        } else {
            popup->addLeftButton(getStringWithKey("Cancel"), 0);
            popup->addRightButton(getStringWithKey("Add_friend"), 1);
        }
        return popup;
    }
};

}  // namespace emberlyn
