/*
 * Provides what the growth screens share: gold buttons that turn into plain pictures when there is
 * nothing to call, a monster's card, and the local bookkeeping after the server has accepted a
 * change. The last of these replaces the box, updates the collection from it, takes the coins and
 * then announces the new data.
 */
#include "monsters/GrowthScreen.h"

#include "app/SoundHelper.h"
#include "data/MonsterMasterList.h"
#include "data/UserGameData.h"
#include "monsters/MonsterDetailPopup.h"
#include "ui/Toolkit.h"

namespace emberlyn {

Node* GrowthScreen::addGoldButton(Node* parent, const std::string& picture, const char* captionKey,
                                  float fontSize, Point position, Tag tag, MenuCallback callback) {
    const std::string caption = getStringWithKey(captionKey);
    if (callback) {
        return placeButtonAt(
            parent, goldButton(picture, caption, tag, std::move(callback), fontSize), position);
    }
    // The dimmed form is a plain sprite and ignores the tag, so it cannot be found by it.
    Sprite* dimmed = placeAt(parent, spriteOrBlank(picture), position);
    dimmed->setColor({192, 127, 127});
    place(dimmed, captionLabel(caption, fontSize))
        ->setBothColor({style::kCaptionColor.rgb(), 191}, {127, 63, 63, 127});
    return dimmed;
}

MenuItem* GrowthScreen::addMainButton(const char* captionKey, Tag tag, MenuCallback callback) {
    Node* foot =
        slideFromBottom(placePicture(this, "team_btn_start_bg.png", 0, 0, anchor::kBottomLeft));
    // The button is a child of the foot, so it slides in together with it.
    Node* button = addGoldButton(foot, "btn_menu_gold.png", captionKey, 44, {getWidth() / 2, 50},
                                 tag, std::move(callback));
    button->setAnchorPoint(anchor::kBottom);
    // The cast is what yields null for the dimmed form, which is a sprite and not a menu item.
    return dynamic_cast<MenuItem*>(button);
}

void GrowthScreen::showCardOf(int playerMonsterId) {
    // An id that is no longer in the box opens nothing.
    if (const auto* monster = UserGameData::sharedInstance().findUserMonster(playerMonsterId)) {
        showPopup(MonsterDetailPopup::createForOwned(this, *monster));
    }
}

std::vector<int> GrowthScreen::settle(std::vector<PlayerMonster> box, int price) {
    UserGameData& player = UserGameData::sharedInstance();
    MonsterMasterList& kinds = MonsterMasterList::sharedList();
    // The box must be replaced first, because the collection is updated from the kinds in it. The
    // announcement waits until the gold has changed too, so that listeners see both.
    player.updateUserMonsterList(std::move(box));
    std::vector<int> newKinds =
        kinds.updateCollectionStatus(player.getUserMonsterMonsterIdList(), CollectionStatus::Owned);
    kinds.saveCollection();
    player.gold -= price;
    postUserGameDataUpdated();
    SoundHelper::sharedInstance().playSoundEffect("sfx_UI_spentCoins.m4a");
    return newKinds;
}

}  // namespace emberlyn
