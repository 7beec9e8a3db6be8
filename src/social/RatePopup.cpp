/*
 * Fills in what FavourPopup leaves open for a rating: init hands initFavour the text keys and the
 * button picture, favourRequest builds the request for one player, and openPage opens the page
 * that goes with it.
 */
#include "social/RatePopup.h"

#include "data/Localization.h"
#include "net/actions/AccountActions.h"
#include "social/OutsidePages.h"

namespace emberlyn {

bool RatePopup::init(BasePopupDelegate* popupDelegate) {
    return initFavour(popupDelegate, {.questionKey = "Emberlyn_needs_your_support",
                                      .buttonPicture = "btn_likerate_rate.png",
                                      .buttonKey = "Rate",
                                      .thanksKey = "Thanks_for_giving_us_rating"});
}

std::string RatePopup::favourRequest(const std::string& playerId) const {
    return UpdatePlayerRated::getAPI(playerId);
}

void RatePopup::openPage() const {
    openWebPage("URL_EMBERLYN_RATE_PAGE");
}

}  // namespace emberlyn
