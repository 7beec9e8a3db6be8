#pragma once

#include "data/Localization.h"
#include "ui/BasePopup.h"

namespace emberlyn {

/// A monster's card.
// TODO: build the card; so far it is an empty board that closes.
class MonsterDetailPopup final : public BasePopup {
public:
    static Ref<MonsterDetailPopup> create(BasePopupDelegate* delegate, int /*kind*/,
                                          int /*playerMonsterId*/, bool /*bigLayout*/,
                                          int /*monsterId*/, int /*exp*/, int /*skillCoolDown*/,
                                          int /*level*/, int /*hp*/, int /*attack*/,
                                          int /*recovery*/) {
        auto popup = createNode<MonsterDetailPopup>(delegate);
        popup->addBoard("");
        popup->addLongButton(getStringWithKey("OK"), 0);
        return popup;
    }
};

}  // namespace emberlyn
