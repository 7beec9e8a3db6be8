/*
 * Fills in the shared favour popup for liking the game's page: the texts and button picture, the
 * request to the server and the page to open.
 */
#include "social/LikePopup.h"

#include "data/Localization.h"
#include "net/actions/AccountActions.h"
#include "social/OutsidePages.h"

namespace emberlyn {

bool LikePopup::init(BasePopupDelegate* popupDelegate) {
    return initFavour(popupDelegate, {.questionKey = "Do_you_like_Emberlyn",
                                      .buttonPicture = "btn_likerate_facebook.png",
                                      .buttonKey = "Like",
                                      .thanksKey = "Thanks_for_liking_our_Facebook_page"});
}

std::string LikePopup::favourRequest(const std::string& playerId) const {
    return UpdatePlayerLiked::getAPI(playerId);
}

// Leaves the choice between app and browser to openGameFanPage.
void LikePopup::openPage() const {
    openGameFanPage();
}

}  // namespace emberlyn
