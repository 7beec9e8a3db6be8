#pragma once

#include "social/FavourPopup.h"

namespace emberlyn {

/// Offers a gem for rating the app in the store.
class RatePopup final : public FavourPopup {
public:
    static Ref<RatePopup> create(BasePopupDelegate* delegate) {
        return createNode<RatePopup>(delegate);
    }
    bool init(BasePopupDelegate* popupDelegate);

private:
    std::string favourRequest(const std::string& playerId) const override;
    void openPage() const override;
};

}  // namespace emberlyn
