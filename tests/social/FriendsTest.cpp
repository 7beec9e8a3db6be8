/*
 * Plays both sides of a friendship through the pub's three screens: the list, the requests and the
 * search. Accounts are prepared on the local server, and enterPub logs one of them in, so
 * switching players in a test is simply another enterPub. Changes are checked on screen, in
 * player() and, where a request must or must not be sent, through the server's request counts.
 * Logging in again is how a test confirms that the server agrees with the client.
 */
#include "data/TextHelpers.h"
#include "engine/widgets/EditBox.h"
#include "monsters/MonsterDetailPopup.h"
#include "social/AddFriend.h"
#include "social/FriendDetailPopup.h"
#include "social/FriendList.h"
#include "social/FriendRequest.h"
#include "social/PubFriend.h"
#include "support/GameTest.h"
#include "ui/MenuPopup.h"

namespace emberlyn {
namespace {

using local_server::Account;
using testing::ElementsAre;
using testing::IsEmpty;

// Keeps the order of the list, so ElementsAre on the result checks the order as well as the names.
std::vector<std::string> namesOf(const std::vector<FriendAccepted>& players) {
    std::vector<std::string> names;
    for (const auto& player : players) names.push_back(player.fd_player_name);
    return names;
}

class FriendsTest : public GameTest {
protected:
    // Clears what a new account comes with, so that the lists hold just what the test puts there.
    Account loner(const std::string& name) {
        const Account account = server().createAccount({.name = name});
        server().clearFriendsAndMessages(account.playerId);
        return account;
    }

    void enterPub(const Account& account) {
        logIn(account);
        show(PubFriend::scene());
    }

    // Aims at the middle of the row's width but three quarters of the way up. The leader's icon is
    // a control of its own and would open the monster's card instead of the friend's.
    void touchRow(int index) {
        runSeconds(0.5);
        const Node* cell = find<ListScreen>()->table()->cellAtIndex(index);
        tap(cell->convertToWorldSpace(cell->getContentSize().at(0.5, 0.75)));
    }

    // Waits for the pub first, so it can be called while the way back to the pub is still under
    // way. The row number must match the screen asked for, or the arrival never comes.
    template <class Screen>
    Screen* walkTo(int pubRow) {
        waitFor<PubFriend>();
        touchRow(pubRow);
        return arriveAt<Screen>();
    }
    FriendList* openFriends() { return walkTo<FriendList>(0); }
    void openRequests() { walkTo<FriendRequest>(1); }
    void openSearch() { walkTo<AddFriend>(2); }

    void searchFor(const std::string& id) {
        type(find<EditBox>(), id);
        pressKey("Search");
    }

    // Needs the friend card to be open. The wait gives the request and the list time to settle
    // before anything is checked.
    void deleteShownFriend() {
        pressKey("Delete");
        pressKey("Confirm");
        runSeconds(1.5);
    }

    Account ada = loner("Ada");
    Account bob = loner("Bob");
};

TEST_F(FriendsTest, TwoPlayersFindEachOtherBecomeFriendsAndPart) {
    enterPub(ada);
    EXPECT_EQ(findPicture("badge_oval_orange.png"), nullptr);
    openSearch();
    searchFor(iToS(bob.gameId));
    // Cancel leaves the typed ID in the box, so the second Search finds the same player without
    // typing, and no friend request has been sent so far.
    pressKey("Cancel");
    pressKey("Search");
    pressKey("Add_friend");
    acknowledge("Request_Friend_Success");
    EXPECT_EQ(server().requestCount("RequestFriend"), 1);
    EXPECT_EQ(find<EditBox>()->getText(), "");

    // The first request is still pending, so this one is turned down. The ID stays in the box,
    // whereas the success above emptied it.
    searchFor(iToS(bob.gameId));
    pressKey("Add_friend");
    acknowledge("Self_in_Adventurer_Pending_List");
    EXPECT_EQ(find<EditBox>()->getText(), iToS(bob.gameId));
    screenshot("friends_search");

    enterPub(bob);
    runSeconds(0.5);
    EXPECT_NE(findPicture("badge_oval_orange.png"), nullptr);
    screenshot("friends_pub");
    openRequests();
    pressKey("Accept");
    acknowledge("Add_Helper_Success");
    EXPECT_EQ(find<FriendDetailPopup>(), nullptr);
    EXPECT_THAT(namesOf(player().friends), ElementsAre("Ada"));
    EXPECT_TRUE(showsText(getStringWithKey("No_Friend_Request_Now")));

    enterPub(ada);
    openFriends();
    EXPECT_FALSE(showsText(getStringWithKey("No_Friend_Now")));
    EXPECT_TRUE(showsText("1/" + iToS(player().maxFdSlot)));
    touchRow(0);
    deleteShownFriend();
    EXPECT_TRUE(showsText(getStringWithKey("No_Friend_Now")));
    EXPECT_TRUE(showsText("0/" + iToS(player().maxFdSlot)));
    EXPECT_EQ(findButton("btn_gold_steep_small.png"), nullptr);
    screenshot("friends_empty");
    // Ada did the deleting; Bob's new login shows that the friendship ended on his side too.
    logIn(bob);
    EXPECT_THAT(player().friends, IsEmpty());
}

TEST_F(FriendsTest, ASearchThatCannotFindAnybodyElseSendsNothing) {
    enterPub(ada);
    openSearch();
    // Inputs settled without the server: nothing typed, the player's own ID behind leading zeros,
    // and an ID too large for 32 bits. Cut to 32 bits, the last would turn into Bob's: for an ID
    // of 1000, 4,294,968,296 would become 1000.
    for (const auto& [typed, answer] :
         {std::pair<std::string, const char*>{"", "Enter_Number_Only"},
          {"00" + iToS(ada.gameId), "Search_Self_ID"},
          {iToS((1LL << 32) + bob.gameId), "No_Such_ID"}}) {
        searchFor(typed);
        acknowledge(answer);
    }
    EXPECT_EQ(server().requestCount("SearchFriend"), 0);
    // A well-formed ID does go out, which shows that the count of 0 above was not just a search
    // that never works.
    searchFor("7");
    acknowledge("No_Such_ID");
    EXPECT_EQ(server().requestCount("SearchFriend"), 1);
}

TEST_F(FriendsTest, ARequestIsRejectedOnlyOnceConfirmedAndAnswered) {
    server().addFriendRequest(bob.playerId, ada.playerId);
    server().addFriendRequest(loner("Cleo").playerId, ada.playerId);
    enterPub(ada);
    openRequests();
    screenshot("friends_requests");
    // Read rather than assumed, since the order of the two requests is the server's choice. Row 0
    // is the one expected to survive.
    const std::string first = player().pendingFriends.at(0).fd_player_name;

    pressKey("Reject");
    pressKey("Cancel");
    runSeconds(1);
    EXPECT_EQ(server().requestCount("RemoveFriend"), 0);

    server().breakNextAnswer(local_server::Breakage::Refused, "RemoveFriend");
    const Node* second = find<ListScreen>()->table()->cellAtIndex(1);
    // Both rows have a Reject button, so the second row's is hit by position: a quarter across and
    // 23 percent up the cell.
    tap(second->convertToWorldSpace(second->getContentSize().at(0.25, 0.23)));
    pressKey("Confirm");
    waitForText("2006");
    // A refused answer must leave both requests listed; only the answer to Retry removes one.
    EXPECT_EQ(player().pendingFriends.size(), 2u);
    pressKey("Retry");
    runSeconds(1);
    EXPECT_THAT(namesOf(player().pendingFriends), ElementsAre(first));
    logIn(ada);
    EXPECT_THAT(namesOf(player().pendingFriends), ElementsAre(first));
}

TEST_F(FriendsTest, AFullListRefusesAnotherFriend) {
    server().addFriendRequest(bob.playerId, ada.playerId);
    enterPub(ada);
    // The limit is known only after the login, so the list is filled on the server behind the
    // client's back. The refusal must also bring player().friends up to date and keep Bob's
    // request.
    for (int i = 0; i < player().maxFdSlot; ++i)
        server().makeFriends(ada.playerId, loner("Other").playerId);
    openRequests();
    pressKey("Accept");
    acknowledge("Self_Friend_List_is_Full");
    EXPECT_EQ(std::ssize(player().friends), player().maxFdSlot);
    EXPECT_THAT(namesOf(player().pendingFriends), ElementsAre("Bob"));
}

TEST_F(FriendsTest, AFriendWhoLeftTheListMeanwhileIsNotMistakenForAnother) {
    server().makeFriends(ada.playerId, bob.playerId);
    server().makeFriends(ada.playerId, loner("Cleo").playerId);
    enterPub(ada);
    openFriends();
    touchRow(0);
    // The card stays open for a friend who is no longer in the list, while another friend now
    // stands first. Deleting by position would hit that one, so no request may go out.
    player().removeUserFriendByFdPlayerId(player().friends.front().fd_player_id);
    deleteShownFriend();
    EXPECT_EQ(server().requestCount("RemoveFriend"), 0);
}

TEST_F(FriendsTest, TheListKeepsItsOrderAndItsPlace) {
    // Levels 2 to 10 give nine rows, enough to scroll, and a two-digit level: compared as text, 10
    // would sort below 2 and not lead the list.
    for (int level = 2; level <= 10; ++level) {
        const Account other = loner("Level " + iToS(level));
        server().setLevel(other.playerId, level);
        server().makeFriends(ada.playerId, other.playerId);
    }
    enterPub(ada);
    NewTableView* table = openFriends()->table();
    const auto sortBy = [&](UserFriendListSort order) {
        press("btn_gold_steep_small.png");
        press(MenuPopup::getSortFriendMenuByTag(order));
        runSeconds(1);
    };
    player().friends.front().monsterInfo.faction_main_id = 99;
    sortBy(UserFriendListSort::Faction);
    screenshot("friends_list");
    sortBy(UserFriendListSort::FriendLevel);
    EXPECT_TRUE(showsText("Level 10", table->cellAtIndex(0)));

    const Point top = table->getContentOffset();
    // Dragging 200 units upwards raises the offset. The list is then left for the pub and opened
    // anew, and must return to that same offset.
    drag({320, 300}, {320, 500});
    runSeconds(2);
    const Point left = table->getContentOffset();
    EXPECT_GT(left.y, top.y);
    press("btn_titlebar.png");
    EXPECT_EQ(openFriends()->table()->getContentOffset(), left);

    // The chosen order has to outlive the running program, not just the scene.
    relaunch();
    logIn(ada);
    EXPECT_EQ(player().friendSortCondition, UserFriendListSort::FriendLevel);
}

TEST_F(FriendsTest, TheLeadersIconOpensTheMonstersCardAlone) {
    server().makeFriends(ada.playerId, bob.playerId);
    enterPub(ada);
    // The first MenuItem inside the row is the leader's icon. The touch must stop there and not
    // open the friend's card too.
    tap(find<MenuItem>(openFriends()->table()->cellAtIndex(0)));
    waitFor<MonsterDetailPopup>();
    EXPECT_EQ(find<FriendDetailPopup>(), nullptr);
}

}  // namespace
}  // namespace emberlyn
