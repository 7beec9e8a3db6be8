#pragma once

#include "social/FavourPopup.h"

namespace emberlyn {

/// Offers a gem for liking the game's page on the social network.
class LikePopup final : public FavourPopup {
public:
    static Ref<LikePopup> create(BasePopupDelegate* delegate) {
        return createNode<LikePopup>(delegate);
    }
    bool init(BasePopupDelegate* popupDelegate);

private:
    std::string favourRequest(const std::string& playerId) const override;
    void openPage() const override;
};

}  // namespace emberlyn
