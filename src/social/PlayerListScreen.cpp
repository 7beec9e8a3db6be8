/*
 * Carries the rows, touches and removal that the lists of other players share. A derived screen
 * calls initList from its init and addPlayer for each cell, and supplies the records through
 * players. A removal runs in a fixed order: choose notes the player, the dismissed popup leads to
 * removeChosen, and the server's answer calls forget and then refresh. Both ends of it use
 * chosenId_.
 */
#include "social/PlayerListScreen.h"

#include <algorithm>

#include "data/TimeHelpers.h"
#include "data/UserGameData.h"
#include "net/actions/FriendActions.h"
#include "social/LeaderButton.h"
#include "social/PubFriend.h"
#include "ui/Toolkit.h"
#include "ui/lists/ScrollViewMenu.h"

namespace emberlyn {

bool PlayerListScreen::initList(const char* titleKey, const char* emptyKey, ScrollMemory& memory,
                                float tailSpace) {
    if (!initMenuScreen("bg_monsterteam.png")) return false;
    addEmptyPicture(emptyKey);
    addTable(memory, tailSpace);
    addTitleBar(getStringWithKey(titleKey),
                [this](MenuItem*) { replaceSceneWithAnimation(PubFriend::scene()); });
    addStatusBar();
    return true;
}

Node* PlayerListScreen::addPlayer(TableView* list, Node* cell, const FriendAccepted& player,
                                  RowHeights heights) {
    // Measured against the game's clock and not the device's: a current time of 10000 and a last
    // login at 6400 give 3600.
    const std::int64_t absence =
        UserGameData::sharedInstance().currentGameTime() - player.fd_player_last_login;
    place(cell, paragraphLabel(player.fd_player_name, 34, {640, 50}, HAlign::Left, VAlign::Center),
          0.72, heights.name);
    place(cell,
          ShadowLabelTTF::create("Lv." + iToFS(player.fd_player_lvl), style::kNumberFont, 26,
                                 {610, 50}, HAlign::Right),
          0.5, heights.name);
    place(cell,
          paragraphLabel(sToLastLoginString(absence), 28, {600, 50}, HAlign::Right, VAlign::Center),
          0.5, heights.lastLogin)
        ->setTextColor({138, 210, 227});

    auto* menu = cell->addChild(ScrollViewMenu::create(list));
    menu->longPressEnabled = true;
    const MonsterInfo& leader = player.monsterInfo;
    // The callback holds its own copy of the leader, so the card can still open after the player's
    // record has been moved or removed.
    const auto icon =
        leaderButton(leader, [this, leader](MenuItem*) { showLeaderCard(this, leader); });
    icon->setScale(0.85f);
    // Handed back so that a derived screen can lay marks over the icon, as the friend list does
    // with the faction.
    return placeAt(menu, icon, cell->getContentSize().at(0.1, heights.leader));
}

void PlayerListScreen::tableCellTouched(TableView* list, TableViewCell* cell) {
    const int index = cell->getIndex();
    // The cell's index may no longer fit a list that has shrunk, and players() is read without a
    // check of its own.
    if (index >= 0 && index < numberOfCellsInTableView(list)) showCard(players()[index]);
}

void PlayerListScreen::removeChosen() {
    // The player may have left the list while the popup was open; then no request goes out.
    if (std::ranges::count(players(), chosenId_, &FriendAccepted::fd_player_id) == 0) return;
    sendRequest(RemoveFriend::getAPI(UserGameData::sharedInstance().playerIdText, chosenId_),
                &PlayerListScreen::onAPIRemoveFriendResponse);
}

void PlayerListScreen::onAPIRemoveFriendResponse(const JSONRequestData& request,
                                                 const std::string& error,
                                                 const std::string& body) {
    // The local list changes only after the server has agreed, so a failed removal keeps the
    // player in view.
    if (!acceptAnswer<RemoveFriend>(request, error, body)) return;
    postUserGameDataUpdated();
    // Relies on chosenId_ still being the id that was sent. It comes before the refresh, which
    // reads the shortened list.
    forget(chosenId_);
    refresh();
}

}  // namespace emberlyn
