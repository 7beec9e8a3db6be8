/*
 * Shows the player's friends on the shared list screen and adds a corner button for the sort order
 * and a count of used slots. A choice in the sort menu goes through changeSort, which updates the
 * shared player data, the button's caption and the stored setting before the rows are rebuilt.
 * Touching a row opens the friend's card, and the card's action leads to removeChosen, whose
 * answer comes back through forget and refresh.
 */
#include "social/FriendList.h"

#include "data/SettingsKeys.h"
#include "data/UserGameData.h"
#include "engine/services/Settings.h"
#include "social/FriendDetailPopup.h"
#include "social/LeaderButton.h"
#include "ui/MenuPopup.h"
#include "ui/Toolkit.h"

namespace emberlyn {

bool FriendList::init() {
    ScrollMemory& memory = launchMemory<ScrollMemory, FriendList>();
    const auto countBar = spriteOrBlank("numberbar_base.png");
    // The bar has to exist before the table, because its height is passed on as the table's tail
    // space.
    if (!initList("Friends_List", "No_Friend_Now", memory, countBar->getHeight())) return false;

    slideFromBottom(place(this, countBar, 0, 0, anchor::kBottomLeft));
    countLabel_ = place(countBar, numberLabel("", 30), 0.5, 0.4);
    sort_ = addCornerButton(
        MenuPopup::getSortFriendMenuByTag(UserGameData::sharedInstance().friendSortCondition),
        kNoTag, [this](MenuItem* button) {
            showPopup(MenuPopup::createSortFriendMenu(this, button->getPosition()), kSortMenu);
        });
    // Must wait until sort_ and countLabel_ are set, since the override writes to both.
    refresh();
    return true;
}

const std::vector<FriendAccepted>& FriendList::players() const {
    return UserGameData::sharedInstance().friends;
}

void FriendList::refresh() {
    PlayerListScreen::refresh();
    sort_.button->setVisible(!players().empty());
    // With 12 friends and 50 slots this reads "12/50".
    countLabel_->setString(iToFS(std::ssize(players())) + "/" +
                           iToFS(UserGameData::sharedInstance().maxFdSlot));
}

void FriendList::fillCell(TableView* list, TableViewCell* cell, int index) {
    const FriendAccepted& player = players()[index];
    placePicture(cell, "cell_quest_gray.png")->setColor({76, 170, 191});
    Node* icon = addPlayer(list, cell, player, {.name = 0.72, .lastLogin = 0.33, .leader = 0.5});
    // The badge depends on the sort order, so a change of order has to rebuild the rows even where
    // their sequence stays the same.
    if (UserGameData::sharedInstance().friendSortCondition == UserFriendListSort::Faction) {
        markFaction(icon, player.monsterInfo);
    }
}

void FriendList::showCard(const FriendAccepted& player) {
    // removeChosen reads this id once the card is dismissed, so it is noted before the card opens.
    choose(player.fd_player_id);
    showPopup(FriendDetailPopup::createFriendDetailFriendDetailPopup(this, player), kFriendCard);
}

void FriendList::forget(int fdPlayerId) {
    UserGameData::sharedInstance().removeUserFriendByFdPlayerId(fdPlayerId);
}

void FriendList::didDismissWithButtonIndex(Node* popup, Node* button) {
    // An entry's tag is the sort condition itself; a negative tag stands for no choice and leaves
    // the order as it is.
    if (tagOf(popup) == kSortMenu && tagOf(button) >= 0) {
        changeSort(button->getTagAs<UserFriendListSort>());
    } else if (tagOf(popup) == kFriendCard && tagOf(button) == FriendDetailPopup::kAct) {
        removeChosen();
    }
    onNextPopup();
}

void FriendList::changeSort(UserFriendListSort condition) {
    UserGameData::sharedInstance().updateSortFriendCondition(condition);
    sort_.caption->setString(MenuPopup::getSortFriendMenuByTag(condition));
    Settings::sharedInstance().setInt(setting::kSortFriendCondition, static_cast<int>(condition));
    Settings::sharedInstance().flush();
    refresh();
}

}  // namespace emberlyn
