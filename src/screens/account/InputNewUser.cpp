/*
 * Takes a new player's name and optional invitation code, and moves on to the choice of clan. The
 * name and the code go into static members, which FirstDrawResult reads when it creates the
 * account. A code is redeemed with the server before the player may go on, and an accepted one is
 * kept in the settings, so it is not redeemed twice. That stored code is the mark of acceptance:
 * while it is not empty, the field is locked and `onConfirmPressed` skips the request.
 */
#include "screens/account/InputNewUser.h"

#include "data/SettingsKeys.h"
#include "engine/services/Settings.h"
#include "engine/widgets/EditBox.h"
#include "net/actions/AccountActions.h"
#include "screens/account/PlayerName.h"
#include "screens/account/SelectClan.h"
#include "ui/Toolkit.h"

namespace emberlyn {
namespace {

constexpr int kLongestCode = 12;

std::string acceptedCode() {
    return Settings::sharedInstance().getString(setting::kNewUserInvitationCode);
}

// Flushed at once, so that an accepted code is still known if the app closes before the account
// exists.
void storeAcceptedCode(const std::string& code) {
    Settings::sharedInstance().setString(setting::kNewUserInvitationCode, code);
    Settings::sharedInstance().flush();
}

void goToClanChoice() {
    Director::sharedInstance().replaceScene(SelectClan::scene());
}

}  // namespace

bool InputNewUser::init() {
    if (!initForm("New_player", {"Please_input_your_name", kLongestPlayerName},
                  {"Invitation_Code_optional", kLongestCode})) {
        return false;
    }
    // A code accepted on an earlier visit is shown in grey and cannot be edited.
    if (const std::string code = acceptedCode(); !code.empty()) {
        lowerField()->setText(code);
        lowerField()->setFontColor({166, 166, 166});
        lowerField()->setEnabled(false);
    }
    return true;
}

void InputNewUser::onConfirmPressed() {
    newName = upperField()->getText();
    if (const auto objection = objectionToPlayerName(newName)) {
        showNotice(*objection);
        return;
    }

    invitationCode = lowerField()->getText();
    // Nothing to redeem: either no code was entered, or the stored one was redeemed before.
    if (invitationCode.empty() || !acceptedCode().empty()) {
        goToClanChoice();
    } else if (isDigit(invitationCode)) {
        sendRequest(RedeemInvitationCode::getAPI(invitationCode),
                    &InputNewUser::onAPIRedeemInvitationCodeResponse);
    } else {
        showNotice("Invitation_Code_incorrect");
    }
}

void InputNewUser::onAPIRedeemInvitationCodeResponse(const JSONRequestData& request,
                                                     const std::string& error,
                                                     const std::string& body) {
    RedeemInvitationCode answer;
    if (!passesChecks(answer, request, error, body)) return;
    // Here a denial falls to the base, which offers to send the request again.
    if (!answer.succeeded()) return onLoginDenied(request);

    Settings& settings = Settings::sharedInstance();
    switch (answer.invitation_status) {
        case RedeemInvitationCode::Valid:
            settings.setString(setting::kBannerImageLink, answer.banner_image_link);
            settings.setString(setting::kBannerRedirectLink, answer.banner_redirect_link);
            // Stored only for a valid code, as its presence alone lets later visits pass.
            storeAcceptedCode(invitationCode);
            return goToClanChoice();
        case RedeemInvitationCode::Wrong: return rejectCode("Invitation_Code_incorrect");
        case RedeemInvitationCode::UsedUp: return rejectCode("Invitation_Code_full");
        // A status outside the three known ones is treated as a failed request, with a retry.
        default: showRetryPopup(request, client_error::kBadInvitationStatus);
    }
}

// Empties the stored code as well as unlocking the field, so the next Confirm asks the server
// again.
void InputNewUser::rejectCode(const std::string& messageKey) {
    showMessage("Notice", messageKey);
    storeAcceptedCode("");
    lowerField()->setFontColor(style::kCaptionColor.rgb());
    lowerField()->setEnabled(true);
}

}  // namespace emberlyn
