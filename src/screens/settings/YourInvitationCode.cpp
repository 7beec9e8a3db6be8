/*
 * Shows the game id as an invitation code, with the number of rewarded invitations and their
 * limit. Whether that limit has been reached is worked out once in init. It decides both the
 * colour of the count and the kind of share button.
 */
#include "screens/settings/YourInvitationCode.h"

#include "data/UserGameData.h"
#include "social/OutsidePages.h"
#include "ui/Toolkit.h"

namespace emberlyn {

bool YourInvitationCode::init() {
    if (!initPage("Invitation_Code", kLowerPanelTop)) return false;
    const UserGameData& player = UserGameData::sharedInstance();
    // With a limit of 5, a count of 4 still allows sharing and a count of 5 does not. A limit of 0
    // never allows it.
    const bool canInvite = player.invitationRewardCount < player.invitationRewardLimit;

    place(placePicture(panel(), kIdPlate, 0.5, 0.72),
          numberLabel(getStringWithKey("Your_Invitation_Code") + "：" + iToFS(player.gameId), 40));

    const std::string invited =
        formatString(getStringWithKey("Invited_People"), iToFS(player.invitationRewardCount),
                     iToFS(player.invitationRewardLimit));
    place(panel(), numberLabel(invited, 38, canInvite ? kPromptColor : Color(255, 0, 0)), 0.5, 0.59)
        ->setShadowColor(kWhite);

    auto* explanation = place(
        panel(), paragraphLabel(getStringWithKey("Invitation_desc"), 32, {500, 400}), 0.5, 0.24);
    explanation->setTextColor(kPromptColor);
    explanation->setShadowColor(kWhite);

    addShareButton(canInvite);
    return true;
}

void YourInvitationCode::addShareButton(bool canInvite) {
    constexpr double kY = 0.15;
    if (canInvite) {
        // Captures nothing and reads the game id at the moment of the press.
        addButton(style::kShortButton, "Share_Immediately", kY, [](MenuItem*) {
            openWebPage("URL_EMBERLYN_SHARE_PAGE", iToS(UserGameData::sharedInstance().gameId));
        });
        return;
    }
    // Once the limit is reached, a tinted picture with a paler caption takes the button's place,
    // so there is nothing to press.
    Sprite* plate = placePicture(panel(), style::kShortButton, 0.5, kY);
    plate->setColor(kSpentTint);
    place(plate, captionLabel(getStringWithKey("Share_Immediately")))
        ->setTextColor2({style::kCaptionColor.rgb(), 191});
}

}  // namespace emberlyn
