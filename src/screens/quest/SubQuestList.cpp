/*
 * Lists the tasks of the chosen mission with their stamina cost, and leads on to the choice of a
 * helper when the player can pay. If stamina is short but a full bar would do, a refill for gems
 * is offered; once it has succeeded and its notice is closed, the way leads on to the helpers as
 * well. Each mission has its own cache and scroll place. While the screen is open, updates of the
 * user data redraw the rows, so their colours follow the stamina.
 */
#include "screens/quest/SubQuestList.h"

#include <map>

#include "app/SPScheduler.h"
#include "app/SoundHelper.h"
#include "data/Notifications.h"
#include "data/UserGameData.h"
#include "net/actions/QuestActions.h"
#include "net/actions/ShopActions.h"
#include "screens/quest/QuestCache.h"
#include "screens/quest/QuestList.h"
#include "screens/quest/QuestStyle.h"
#include "screens/quest/SelectFriend.h"
#include "shop/UseGemPopup.h"
#include "ui/Toolkit.h"
#include "ui/UIConstant.h"

namespace emberlyn {
namespace {

// Used both for the price in the offer and for what is taken off the gems after a refill, so the
// two cannot differ.
constexpr int kRefillPrice = 1;

/// By mission id.
auto& cacheTaskMap = launchMemory<std::map<int, QuestCache>, SubQuestList>();

// True when even a full bar falls short, as with a maximum of 40 and a cost of 50. A refill would
// be wasted on such a task, so none is offered.
bool isBeyondMaximum(const QuestTask& task) {
    return UserGameData::sharedInstance().maxSp < task.task_required_sp;
}

bool canPayFor(const QuestTask& task) {
    return !isBeyondMaximum(task) && UserGameData::sharedInstance().sp >= task.task_required_sp;
}

}  // namespace

void SubQuestList::replaceSceneIfAPISuccess(BaseUI* leaving) {
    const UserGameData& player = UserGameData::sharedInstance();
    const int missionId = player.chosenMission.mission_id;
    // The subscript creates an empty cache on the first visit to a mission, so no lookup has to
    // come before it.
    cacheTaskMap[missionId].enter<GetQuestTaskList>(
        leaving, GetQuestTaskList::getAPI(player.playerIdText, player.chosenAreaId, missionId),
        scene);
}

void SubQuestList::clearCache(int missionId) {
    cacheTaskMap[missionId].clear();
}

bool SubQuestList::init(const GetQuestTaskList& answer) {
    tasks_ = answer.questTaskList;
    const UserGameData& player = UserGameData::sharedInstance();
    if (!initList(cacheTaskMap[player.chosenMission.mission_id].scroll)) return false;

    // The area id is copied now, so the way back leads to the area this list was opened from even
    // if chosenAreaId changes later.
    addLongTitleBar(
        answer.mission_title,
        [this, areaId = player.chosenAreaId](MenuItem*) {
            QuestList::replaceSceneIfAPISuccess(this, areaId);
        },
        UIConstant::getQuestColor(answer.mission_list_color));
    addStatusBar();
    observe(notification::kUserGameDataUpdated, [this] { updateTableBySPTimerWithDelay(); });
    // Only a task that can be paid for leads on; touching another would bring up the refill offer
    // or nothing at all.
    if (!tasks_.empty() && canPayFor(tasks_.front())) teachFirstRow();
    return true;
}

void SubQuestList::fillCell(TableView*, TableViewCell* cell, int index) {
    using namespace quest_style;
    const QuestTask& task = tasks_[index];
    // Three looks follow from these two flags. With a maximum of 50 and a current stamina of 20, a
    // cost of 10 gives a normal row, 30 a grey row whose cost blinks red, and 60 a row grey
    // throughout without blinking, because waiting or refilling cannot help there.
    const bool lacking = SPScheduler::sharedInstance().currentSp() < task.task_required_sp;
    const bool beyond = isBeyondMaximum(task);
    const int color = UserGameData::sharedInstance().chosenMission.mission_list_color;

    addRowBackground(cell, lacking ? kGrey : UIConstant::getQuestColor(color));
    addRowHeading(cell, task.task_title, task.task_cleared == 1);
    addRowDetail(cell, getStringWithKey("Round") + " : " + iToFS(task.task_round), HAlign::Left,
                 beyond ? kGrey : kDetail);
    placePicture(cell, beyond ? "subQuest_icon_sp_bw.png" : "icn_sp.png", 0.8, 0.35);
    auto* cost = place(cell, numberLabel(iToS(task.task_required_sp), 30, beyond ? kGrey : kGreen),
                       0.92, 0.34);
    if (lacking && !beyond) markUnaffordable(cost);
}

void SubQuestList::onRowTouched(int index) {
    SoundHelper::sharedInstance().playSoundEffect(style::kClickSound);
    UserGameData& player = UserGameData::sharedInstance();
    const QuestTask& task = tasks_[index];
    // Stored before the check, because after a refill the way to SelectFriend starts from a popup,
    // which no longer knows the row.
    player.chosenTask = task;
    if (canPayFor(task)) {
        SelectFriend::replaceSceneIfAPISuccess(this);
    } else if (!isBeyondMaximum(task)) {
        showPopup(UseGemPopup::create(
                      this, getStringWithKey("Notice"), getStringWithKey("Out_of_Stamina"),
                      getStringWithKey("Do_you_want_to_refill_your_Stamina"), kRefillPrice,
                      player.gem, getStringWithKey("Not_Now"), getStringWithKey("Refill")),
                  kRefillOffer);
    }
}

void SubQuestList::didDismissWithButtonIndex(Node* popup, Node* button) {
    // A refill passes through here twice: first the offer's confirmation sends the request, then
    // closing the success notice, with whichever button, opens the helpers for the task chosen
    // earlier.
    if (tagOf(popup) == kRefillOffer && tagOf(button) == IndividualPopup::kConfirm) {
        sendRequest(RecoverMaxSp::getAPI(UserGameData::sharedInstance().playerIdText),
                    &SubQuestList::onAPIRecoverMaxSpResponse);
    } else if (tagOf(popup) == kRefillNotice) {
        SelectFriend::replaceSceneIfAPISuccess(this);
    }
    onNextPopup();
}

void SubQuestList::onAPIRecoverMaxSpResponse(const JSONRequestData& request,
                                             const std::string& error, const std::string& body) {
    const auto answer = acceptAnswer<RecoverMaxSp>(request, error, body);
    if (!answer) return;
    UserGameData& player = UserGameData::sharedInstance();
    // Gems and stamina are worked out here, and only the timer's start comes from the answer. All
    // of them are set before the scheduler is updated. The full bar is enough for the chosen task,
    // since the offer is made only for tasks within the maximum.
    player.gem -= kRefillPrice;
    player.sp = player.maxSp;
    player.spTimer = answer->game_timestamp;
    SPScheduler::sharedInstance().updateSPScheduler();
    SoundHelper::sharedInstance().playSoundEffect("sfx_UI_spentGems.m4a");
    showMessage("Recover_SP", "Recover_SP_Successful", kRefillNotice);
}

void SubQuestList::updateTableBySPTimerWithDelay() {
    // The redraw is put off by 0.1 seconds, so it does not run inside the notification itself.
    runAction(act::after(0.1f, [this] { updateTableBySPTimer(); }));
}

void SubQuestList::updateTableBySPTimer() {
    // In place: this runs every second, and a reload would take the row from under a finger.
    for (int index = 0; index < std::ssize(tasks_); ++index) {
        // A row without a cell at the moment is skipped. The old children must go first, because
        // fillCell only adds, and texts would otherwise pile up with every update.
        if (TableViewCell* cell = table()->cellAtIndex(index)) {
            cell->removeAllChildren();
            fillCell(table(), cell, index);
        }
    }
}

}  // namespace emberlyn
