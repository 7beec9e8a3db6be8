/*
 * Shows the missions of an area and lets the player open or buy them. The way in leads through
 * that area's `QuestCache`, whose success callback sets the chosen area that `init` then reads
 * back. A touched row becomes the chosen mission and leads either to its tasks or to a purchase
 * popup. Confirming the popup sends a request, and its answer replaces the cached list and the
 * rows without leaving the screen.
 */
#include "screens/quest/QuestList.h"

#include <map>

#include "app/SoundHelper.h"
#include "data/TimeHelpers.h"
#include "data/UserGameData.h"
#include "net/actions/QuestActions.h"
#include "screens/quest/QuestCache.h"
#include "screens/quest/QuestMap.h"
#include "screens/quest/QuestRules.h"
#include "screens/quest/QuestStyle.h"
#include "screens/quest/SubQuestList.h"
#include "ui/Toolkit.h"
#include "ui/UIConstant.h"

namespace emberlyn {
namespace {

/// By area id.
auto& cacheMissionMap = launchMemory<std::map<int, QuestCache>, QuestList>();

// A mission without a price is open to everyone; one with a price opens only at unlock status 1.
bool mustBeBought(const QuestMission& mission) {
    return mission.hasPrice && mission.price_unlock_status != 1;
}

// Empty once the reward has ended, the end second included, or when its type has no text. With
// `now` at 1000 and the end at 4600, the brackets hold the text for 3600 seconds.
std::string extraRewardText(const QuestMission& mission, std::int64_t now) {
    if (now >= mission.mission_extra_reward_edate) return "";
    const std::string key =
        UIConstant::getQuestSpecialAttributes(mission.mission_extra_reward_type);
    if (key.empty()) return "";
    return getStringWithKey(key) + " (" +
           sToTimeLeftString(mission.mission_extra_reward_edate - now) + ")";
}

Ref<Sprite> nextAreaPicture(int areaId) {
    if (areaId == 1) {
        auto button = spriteOrBlank("btn_special_orange.png");
        placePicture(button, "swirl_small.png")
            ->runAction(AnimationHelper::createTurningForever(3));
        placePicture(button, "word_special_small.png", 0.36, 0.5);
        return button;
    }
    static constexpr const char* kFromArea2[] = {
        "horridvolcano", "deadlyalp",    "endlessforest",     "lightcity",
        "darkdungeon",   "deathscastle", "toweroftoughening", "skyisland"};
    // The table starts at area 2: area 2 reads index 0 and area 9 reads index 7. Area 10 would
    // read index 8, past the end, so it gets an empty sprite, as does area 0.
    if (areaId < 2 || areaId - 2 >= std::ssize(kFromArea2)) return Sprite::create();
    return spriteOrBlank(
        formatString("btn_area_%s_%s_small.png", kFromArea2[areaId - 2], getRequestLanguage()));
}

}  // namespace

void QuestList::replaceSceneIfAPISuccess(BaseUI* leaving, int areaId) {
    // An area seen for the first time gets an empty cache, which is never fresh, so a request goes
    // out. `enter` keeps a pointer to the cache until the answer comes; a `std::map` doesn't move
    // its entries when other areas are added.
    cacheMissionMap[areaId].enter<GetQuestMissionList>(
        leaving, GetQuestMissionList::getAPI(UserGameData::sharedInstance().playerIdText, areaId),
        [areaId](const GetQuestMissionList& answer) {
            // Must be set before `scene` runs, because `init` takes the area id from here and not
            // from the answer.
            UserGameData& player = UserGameData::sharedInstance();
            player.chosenAreaId = areaId;
            player.chosenAreaTitle = answer.area_title;
            return scene(answer);
        });
}

// Drops only the answer; the scroll place stays until the next `store` resets it.
void QuestList::clearCache(int areaId) {
    cacheMissionMap[areaId].clear();
}

bool QuestList::init(const GetQuestMissionList& answer) {
    missions_ = answer.questMissionList;
    areaId_ = UserGameData::sharedInstance().chosenAreaId;
    if (!initList(cacheMissionMap[areaId_].scroll)) return false;

    addTitleBar(answer.area_title, [this](MenuItem*) { QuestMap::replaceSceneIfAPISuccess(this); });
    addNextAreaButton(nextAreaId(answer.area_id_list, areaId_));
    addStatusBar();
    // The lesson sends the player into the first row, so it is given only when that row opens
    // without a purchase.
    if (!missions_.empty() && !mustBeBought(missions_.front())) teachFirstRow();
    return true;
}

void QuestList::addNextAreaButton(int areaId) {
    const auto button = CustomMenuItemSprite::create(
        nextAreaPicture(areaId),
        [this, areaId](MenuItem*) { replaceSceneIfAPISuccess(this, areaId); });
    slideFromRight(placeButtonAt(this, button, {getWidth() - 109, getHeight() - 200}));
}

void QuestList::fillCell(TableView*, TableViewCell* cell, int index) {
    const QuestMission& mission = missions_[index];
    const std::int64_t now = UserGameData::sharedInstance().currentGameTime();
    const bool locked = mission.hasPrice && mission.price_unlock_status == 0;
    const bool bought = mission.hasPrice && !locked;

    addRowBackground(cell, UIConstant::getQuestColor(locked ? 0 : mission.mission_list_color));
    addRowHeading(cell, mission.mission_title, mission.mission_cleared == 1);
    if (locked) {
        addPrice(cell, mission.price);
    } else {
        addRowDetail(cell, extraRewardText(mission, now), HAlign::Left, quest_style::kDetail);
    }
    // A bought mission counts down to the end of its unlock, any other to the end of the mission.
    // With `now` at 1000, an unlock end of 1600 and a mission end of 9000, the row shows 600
    // seconds if bought and 8000 if not.
    addRowDetail(cell,
                 bought ? sToBattleTimeLeftString(mission.price_unlock_edate - now)
                        : sToTimeLeftString(mission.mission_edate - now),
                 HAlign::Right, quest_style::kDetail);
}

void QuestList::addPrice(Node* cell, int price) {
    const auto lock = spriteOrBlank("mission_lock.png");
    placeAt(cell, lock, cell->getContentSize().at(1, 1) - lock->getContentSize().at(0.52, 0.36));
    placePicture(cell, "icon_coin_text.png", 0.06, 0.33);
    auto* amount =
        place(cell, numberLabel(iToFS(price), 30, {255, 255, 127}), 0.09, 0.33, anchor::kLeft);
    // This only colours the price. The row can still be touched, and `offerToBuy` compares the
    // gold again.
    if (UserGameData::sharedInstance().gold < price) markUnaffordable(amount);
}

void QuestList::onRowTouched(int index) {
    SoundHelper::sharedInstance().playSoundEffect(style::kClickSound);
    const QuestMission& mission = missions_[index];
    // Set before the branch because the purchase needs it as well: `didDismissWithButtonIndex`
    // takes the mission id from it, and the answer's handler takes the price.
    UserGameData::sharedInstance().chosenMission = mission;
    if (mustBeBought(mission)) {
        offerToBuy(mission);
    } else {
        SubQuestList::replaceSceneIfAPISuccess(this);
    }
}

// The popup appears only if the gold covers the price and `maxSp` reaches the mission's minimum; a
// `maxSp` of 40 against a minimum of 50 brings a notice instead.
void QuestList::offerToBuy(const QuestMission& mission) {
    const UserGameData& player = UserGameData::sharedInstance();
    if (player.gold < mission.price) return;
    if (player.maxSp < mission.price_min_sp) {
        showMessage("Notice", formatString(getStringWithKey("Max_sp_not_enough"),
                                           iToFS(mission.price_min_sp)));
        return;
    }
    showPopup(IndividualPopup::createBuyMissionPopup(this, mission.mission_title, mission.price,
                                                     player.gold, mission.price_unlock_duration),
              kBuyPopup);
}

void QuestList::didDismissWithButtonIndex(Node* popup, Node* button) {
    // Both tags must match, so cancelling, or closing some other popup such as the success
    // message, sends nothing.
    if (tagOf(popup) == kBuyPopup && tagOf(button) == IndividualPopup::kConfirm) {
        const UserGameData& player = UserGameData::sharedInstance();
        sendRequest(
            PurchaseMission::getAPI(player.playerIdText, areaId_, player.chosenMission.mission_id),
            &QuestList::onAPIPurchaseMissionResponse);
    }
    onNextPopup();
}

void QuestList::onAPIPurchaseMissionResponse(const JSONRequestData& request,
                                             const std::string& error, const std::string& body) {
    const auto answer = acceptAnswer<GetQuestMissionList>(request, error, body);
    if (!answer) return;
    UserGameData& player = UserGameData::sharedInstance();
    // Taken off before the update is posted, so that listeners read the new amount.
    player.gold -= player.chosenMission.price;
    postUserGameDataUpdated();
    player.chosenAreaTitle = answer->area_title;

    // The answer to a purchase is a whole mission list, so it can serve as the cached one. Coming
    // back within the minute then shows the mission as bought.
    cacheMissionMap[areaId_].store(body);
    // `fillCell` and the row count read `missions_`, so it must be replaced before the table
    // reloads.
    missions_ = answer->questMissionList;
    table()->reloadData();
    showMessage("Success", "Your_purchase_succeeded");
}

}  // namespace emberlyn
