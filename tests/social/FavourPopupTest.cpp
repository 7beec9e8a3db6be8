/*
 * Checks the two popups that pay a gem for a like or a rating. A recording platform side takes the
 * place of the desktop's, so the addresses the popups try to open can be read back, while the host
 * records how each popup was closed. The reward is compared both in player() and in the server's
 * account.
 */
#include "screens/AccountScreensTest.h"
#include "social/LikePopup.h"
#include "social/RatePopup.h"
#include "support/FakePlatformSide.h"

namespace emberlyn {
namespace {

using testing::ElementsAre;

class FavourPopupTest : public AccountScreensTest {
protected:
    // Takes the first argument of each recorded call, in calling order; it must be a string, or
    // std::get throws.
    std::vector<std::string> opened(const std::string& method) {
        std::vector<std::string> addresses;
        for (const PlatformCall& call : platform->callsOf(method)) {
            addresses.push_back(std::get<std::string>(call.arguments.at(0)));
        }
        return addresses;
    }

    /// In place of the desktop's, so that the attempt at the social app can be seen.
    std::shared_ptr<FakePlatformSide> platform = FakePlatformSide::install();
    // Members are initialised in order of declaration, so the platform is replaced and the account
    // exists before the login runs.
    const int playerId = knownAccount();
    Host* const host = logInToEmptyScreen();
};

TEST_F(FavourPopupTest, LikingPaysOnceTheServerHasAgreed) {
    // A refused app page makes the popup fall back to the web address, which is why both calls are
    // expected below.
    platform->answers["openFacebookPage"] = false;
    // With the answer lost the gem must not show yet. After Retry exactly 1 gem stands on both
    // sides.
    server().breakNextAnswer(local_server::Breakage::Lost);
    host->showPopup(LikePopup::create(host));
    runSeconds(0.5);
    screenshot("favour_like");
    pressKey("Like");
    waitForMessage("Connection_Error");
    EXPECT_EQ(player().gem, 0);

    pressKey("Retry");
    waitForMessage("Thanks_for_liking_our_Facebook_page");
    EXPECT_THAT(host->closedBy, ElementsAre());
    EXPECT_THAT(opened("openFacebookPage"), ElementsAre("fb://page/emberlyn"));
    EXPECT_THAT(opened("openURLWithAddressStr"), ElementsAre("http://social.example.com/emberlyn"));
    pressKey("OK");
    runSeconds(0.6);
    EXPECT_THAT(host->closedBy, ElementsAre(FavourPopup::kAccept));
    EXPECT_EQ(player().gem, 1);
    EXPECT_EQ(server().accountState(playerId).wallet.gems, 1);
}

TEST_F(FavourPopupTest, RatingPaysAndDecliningSendsNothing) {
    host->showPopup(RatePopup::create(host));
    runSeconds(0.5);
    screenshot("favour_rate");
    press("btn_close_gold.png");
    runSeconds(0.3);
    EXPECT_EQ(server().requestCount("UpdatePlayerRated"), 0);

    // The same host is used again, so closedBy ends up holding kClose from the first popup
    // followed by kAccept.
    host->showPopup(RatePopup::create(host));
    pressKey("Rate");
    acknowledge("Thanks_for_giving_us_rating");
    runSeconds(0.3);
    EXPECT_THAT(host->closedBy, ElementsAre(FavourPopup::kClose, FavourPopup::kAccept));
    EXPECT_THAT(opened("openURLWithAddressStr"), ElementsAre("http://store.example.com/emberlyn"));
    EXPECT_EQ(player().gem, 1);
    EXPECT_EQ(server().accountState(playerId).wallet.gems, 1);
}

}  // namespace
}  // namespace emberlyn
