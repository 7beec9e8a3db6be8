/*
 * Shows the drawn monster on an altar with its detail card on top, and turns the closing of that
 * card into the request for a new account. The answer runs through the shared `logIn`, whose
 * popups then come back to the same dismissal handler, so the handler tells the card from them by
 * its tag.
 */
#include "screens/account/FirstDrawResult.h"

#include "app/SoundHelper.h"
#include "content/MonsterImageManager.h"
#include "data/MonsterMasterList.h"
#include "monsters/MonsterDetailPopup.h"
#include "net/actions/LoginActions.h"
#include "screens/account/InputNewUser.h"
#include "screens/account/SelectClan.h"
#include "screens/account/SelectUser.h"
#include "ui/Toolkit.h"

namespace emberlyn {
namespace {

constexpr int kCardPopupTag = 0;
constexpr float kEntrySeconds = 0.1f;

}  // namespace

bool FirstDrawResult::init(int monsterId) {
    if (!BaseUI::init()) return false;
    monsterId_ = monsterId;
    // Asks for the track that is already current, so the music carries over from the screen
    // before.
    setBgMusic(SoundHelper::sharedInstance().currentTrack());

    addAltar();
    addChild(LayerColor::create({kBlack, 255}))->runAction(act::fadeOut(kEntrySeconds));
    // Touches stay blocked for just as long as the black cover takes to fade.
    blockTouchesFor(kEntrySeconds);
    showCard();
    return true;
}

void FirstDrawResult::addAltar() {
    const Sprite* upper = placePicture(this, "bg_drawresult_upper.png", 0.5, 1, anchor::kTop);
    // The point where the two background halves meet: with a height of 960 and an upper picture of
    // 600, it lies at 360. The monster stands on it and the lower half hangs from it.
    const Point altar(getWidth() / 2, getHeight() - upper->getHeight());
    const auto monster = MonsterImageManager::getMonsterImageWithID(iToS(monsterId_));
    if (monster) placeAt(this, monster, altar, anchor::kBottom)->setScale(1.25f);
    placeAt(this, spriteOrBlank("bg_drawresult_lower.png"), altar, anchor::kTop);
}

void FirstDrawResult::showCard() {
    // A new monster is at level 1, so the card gets the minimum stats of its kind.
    const MonsterBasicInfo kind = MonsterMasterList::sharedList().getMonsterInfoWithID(monsterId_);
    showPopup(
        MonsterDetailPopup::create(this, 0, 0, true, monsterId_, 0, kind.active_skill_initial_cd, 1,
                                   kind.min_hp, kind.min_atk, kind.min_rp),
        kCardPopupTag);
}

void FirstDrawResult::didDismissWithButtonIndex(Node* popup, Node* button) {
    // The rules' `lastPopupTag` must differ from this tag, or the base handler called below would
    // leave the screen as soon as the card closes.
    if (tagOf(popup) == kCardPopupTag) {
        sendRequest(
            NewGame::getAPI(InputNewUser::newName, InputNewUser::invitationCode,
                            SelectClan::clanCode, iToS(monsterId_), pushToken(), SelectUser::fb_id,
                            SelectUser::fb_access_token, SelectUser::fb_response),
            &FirstDrawResult::onAPINewGameResponse);
    }
    LoginScreen::didDismissWithButtonIndex(popup, button);
}

void FirstDrawResult::onAPINewGameResponse(const JSONRequestData& request, const std::string& error,
                                           const std::string& body) {
    logIn<NewGame>(request, error, body);
}

}  // namespace emberlyn
