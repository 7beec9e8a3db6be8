/*
 * Lists the helpers on offer for the chosen task and lets the player sort them, look at a leader
 * or choose one. The mission and the sort condition are read from UserGameData, which the screens
 * before and after this one use too. A touched row opens a card, and only the card's action button
 * stores the helper and moves on to SelectTeam. The popups for sorting and for the card both
 * report back through didDismissWithButtonIndex, which tells them apart by tag.
 */
#include "screens/quest/SelectFriend.h"

#include <algorithm>

#include "data/SettingsKeys.h"
#include "data/TimeHelpers.h"
#include "data/UserGameData.h"
#include "engine/services/Settings.h"
#include "net/actions/QuestActions.h"
#include "screens/quest/QuestCache.h"
#include "screens/quest/QuestRules.h"
#include "screens/quest/QuestStyle.h"
#include "screens/quest/SelectTeam.h"
#include "screens/quest/SubQuestList.h"
#include "social/FriendDetailPopup.h"
#include "social/LeaderButton.h"
#include "tutorial/MenuLesson.h"
#include "ui/MenuPopup.h"
#include "ui/Toolkit.h"
#include "ui/lists/ScrollViewMenu.h"

namespace emberlyn {
namespace {

QuestCache& helperCache = launchMemory<QuestCache, SelectFriend>();

// Judged against the mission chosen at the moment of the call. The icon's mark, the leader card,
// the row's touch and the tutorial all ask here, so they cannot disagree.
bool isEligible(const MonsterInfo& leader) {
    return meetsConditions(leader, UserGameData::sharedInstance().chosenMission);
}

// The box has the same width for every text, so labels placed at the same x begin at the same left
// edge however long they are.
Ref<ShadowLabelTTF> leftAligned(const std::string& text, float size, Color color = kWhite) {
    auto label = paragraphLabel(text, size, {640, 50}, HAlign::Left, VAlign::Center);
    label->setTextColor(color);
    return label;
}

void addPlayerTexts(Node* cell, const QuestHelper& helper) {
    using namespace quest_style;
    place(cell, leftAligned(helper.fd_player_name, 30), 0.72, 0.63);
    place(cell,
          helper.isFriend() ? leftAligned(getStringWithKey("Friend"), 22, kYellow)
                            : leftAligned(getStringWithKey("Adventurer"), 22, kGreen),
          0.72, 0.85);
    place(cell,
          ShadowLabelTTF::create("Lv." + iToFS(helper.fd_player_lvl), style::kNumberFont, 26,
                                 {610, 50}, HAlign::Right),
          0.5, 0.72);
    if (helper.fd_quest_fpt == 0) return;
    place(cell, plainLabel("FP x", 28, {0, 255, 255}), 0.271, 0.33);
    place(cell, numberLabel(iToFS(helper.fd_quest_fpt), 28, kYellow), 0.34, 0.33, anchor::kLeft);
}

}  // namespace

// The request is put together from the player's current choices, so area, mission and task must be
// set before this is called.
void SelectFriend::replaceSceneIfAPISuccess(BaseUI* leaving) {
    const UserGameData& player = UserGameData::sharedInstance();
    helperCache.enter<GetQuestHelperList>(
        leaving,
        GetQuestHelperList::getAPI(player.playerIdText, player.chosenAreaId,
                                   player.chosenMission.mission_id, player.chosenTask.task_id),
        scene);
}

void SelectFriend::clearCache() {
    helperCache.clear();
}

bool SelectFriend::init(const GetQuestHelperList& answer) {
    helpers_ = answer.questHelperList;
    // The rows have to be in their final order before initList builds the table.
    sortHelpers();
    if (!initList(helperCache.scroll)) return false;

    const UserGameData& player = UserGameData::sharedInstance();
    addTitleBar(getStringWithKey("Helper_Friend_list"),
                [this](MenuItem*) { SubQuestList::replaceSceneIfAPISuccess(this); });
    sortLabel_ = addCornerButton(MenuPopup::getSortQuestFriendMenuByTag(player.helperSortCondition),
                                 kNoTag, handler(this, &SelectFriend::onSortButtonPressed))
                     .caption;
    addStatusBar();

    // The order of these tests matters: front() needs a list that is not empty, and onRowTouched
    // ignores a barred helper, so teaching that row would leave the player stuck. The step is
    // tested last, so the first row is also taught in other steps, only without the words.
    if (!helpers_.empty() && isEligible(helpers_.front().monsterInfo) && teachFirstRow() &&
        player.tutorialStep == 1) {
        MenuLesson(this).say("Tutorial_1_Select_Friend");
    }
    return true;
}

void SelectFriend::fillCell(TableView* list, TableViewCell* cell, int index) {
    const QuestHelper& helper = helpers_[index];
    const std::int64_t now = UserGameData::sharedInstance().currentGameTime();
    addRowBackground(cell, helper.isFriend() ? Color(76, 170, 191) : Color(163, 61, 61));
    addLeaderIcon(list, cell, helper.monsterInfo);
    addPlayerTexts(cell, helper);
    // What is passed on is the time since the last login: with now at 10000 and a login at 6400,
    // it is 3600.
    addRowDetail(cell, sToLastLoginString(now - helper.fd_player_last_login), HAlign::Right,
                 {138, 210, 227});
}

void SelectFriend::addLeaderIcon(TableView* list, Node* cell, const MonsterInfo& leader) {
    auto* menu = cell->addChild(ScrollViewMenu::create(list));
    menu->longPressEnabled = true;
    menu->touchEndedSoundName = style::kClickSound;

    // The leader is captured by copy, so the button keeps showing the right one after helpers_ has
    // been sorted anew.
    const auto icon = leaderButton(leader, [this, leader](MenuItem*) {
        if (isEligible(leader)) showLeaderCard(this, leader);
    });
    icon->clickSoundName = "";
    icon->setScale(0.85f);
    placeAt(menu, icon, cell->getContentSize().at(0.1, 0.5));

    if (UserGameData::sharedInstance().helperSortCondition == GetQuestHelperListSort::Faction) {
        markFaction(icon, leader);
    }
    if (!isEligible(leader)) markBarred(icon);
}

void SelectFriend::onRowTouched(int index) {
    if (!isEligible(helpers_[index].monsterInfo)) return;
    // A copy and not the index, because the index would mean another helper if the list were
    // sorted before the card is answered.
    touchedHelper_ = helpers_[index];
    showPopup(FriendDetailPopup::createFriendDetailSelectFriendPopup(this, touchedHelper_),
              kHelperCard);
}

void SelectFriend::onSortButtonPressed(Node* button) {
    showPopup(MenuPopup::createSortQuestFriendMenu(this, button->getPosition()), kSortMenu);
}

void SelectFriend::didDismissWithButtonIndex(Node* popup, Node* button) {
    // The helper must be stored before the scene is made, since SelectTeam draws chosenHelper into
    // its pages while it is being built.
    if (tagOf(popup) == kHelperCard && tagOf(button) == FriendDetailPopup::kAct) {
        UserGameData::sharedInstance().chosenHelper = touchedHelper_;
        replaceSceneWithAnimation(SelectTeam::scene());
    } else if (tagOf(popup) == kSortMenu && tagOf(button) >= 0) {
        changeSort(button->getTagAs<GetQuestHelperListSort>());
    }
    onNextPopup();
}

// The condition goes into UserGameData first, because sortHelpers and the rows read it from there.
// It is also written to the settings. The table is reloaded last, once the new order stands.
void SelectFriend::changeSort(GetQuestHelperListSort condition) {
    UserGameData::sharedInstance().helperSortCondition = condition;
    Settings& settings = Settings::sharedInstance();
    settings.setInt(setting::kSortHelperCondition, static_cast<int>(condition));
    settings.flush();

    sortLabel_->setString(MenuPopup::getSortQuestFriendMenuByTag(condition));
    sortHelpers();
    reloadTable();
}

void SelectFriend::sortHelpers() {
    const auto before =
        QuestHelper::comparatorFor(UserGameData::sharedInstance().helperSortCondition);
    // A condition without a comparator leaves the order as it is. Otherwise helpers that tie keep
    // the order they had: after sorting by Faction, those equal under the next condition stay in
    // their faction order.
    if (before) std::ranges::stable_sort(helpers_, before);
}

}  // namespace emberlyn
