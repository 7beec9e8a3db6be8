/*
 * Runs a favour from the question to the reward. Accepting sends the derived class's request; an
 * accepted answer credits one gem, shows the thanks and opens the page. The popup itself closes
 * when the thanks are dismissed, and reports the accept button as the one pressed.
 */
#include "social/FavourPopup.h"

#include "data/UserGameData.h"
#include "ui/Toolkit.h"

namespace emberlyn {
namespace {

constexpr int kThanksPopupTag = 0;

}  // namespace

bool FavourPopup::initFavour(BasePopupDelegate* popupDelegate, const Wording& wording) {
    if (!BasePopup::init(popupDelegate)) return false;
    thanksKey_ = wording.thanksKey;

    Sprite* dialog = placePicture(this, "dialogbox_likerate.png", 0.5, 0.7);
    slideNodes.emplace_back(dialog);
    const Size size = dialog->getContentSize();
    place(dialog, paragraphLabel(getStringWithKey(wording.questionKey), 32, {size.width * 0.8, 0}),
          0.5, 0.8);
    place(
        dialog,
        NodeHelper::createCombinedNode(Sprite::create("gem_likerate.png"), numberLabel(" x 1", 50)),
        0.5, 0.55);

    Menu* menu = dialog->addChild(Menu::create());
    placeAt(menu, closeButton(kClose, dismissal()), size.at(0.95, 0.95));
    placeAt(menu,
            goldButton(wording.buttonPicture, getStringWithKey(wording.buttonKey), kAccept,
                       handler(this, &FavourPopup::onAcceptPressed), 40),
            size.at(0.5, 0.3));
    placePicture(dialog, "likerate_character.png", 0.5, -0.65);
    return true;
}

void FavourPopup::onAcceptPressed(Node* button) {
    // Kept because the popup is dismissed later, from the thanks, where this button is no longer
    // at hand.
    acceptButton_ = button;
    sendRequest(favourRequest(UserGameData::sharedInstance().playerIdText),
                &FavourPopup::onAPIResponse);
}

void FavourPopup::onAPIResponse(const JSONRequestData& request, const std::string& error,
                                const std::string& body) {
    // A refused answer leaves the gem count alone and the popup open.
    if (!acceptAnswer<APIResponse>(request, error, body)) return;
    ++UserGameData::sharedInstance().gem;
    postUserGameDataUpdated();
    // The thanks are put up before the page is opened, so they are there when the player comes
    // back.
    showMessage("", thanksKey_, kThanksPopupTag);
    openPage();
}

void FavourPopup::didDismissWithButtonIndex(Node* popup, Node*) {
    // The button passed on is the favour's own, tagged kAccept, and not the one that closed the
    // thanks.
    if (tagOf(popup) == kThanksPopupTag) onDismiss(acceptButton_);
    onNextPopup();
}

}  // namespace emberlyn
