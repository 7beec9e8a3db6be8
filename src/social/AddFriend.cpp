/*
 * Lets the player type a game id, looks it up on the server and offers the player found as a card.
 * Confirming the card sends a friend request, whose status picks the message to show. The found
 * player's id is kept between the two requests, because the card's dismissal reports no more than
 * a popup and a button. Ids are checked here first, so unusable input costs no request.
 */
#include "social/AddFriend.h"

#include <charconv>

#include "data/UserGameData.h"
#include "engine/widgets/EditBox.h"
#include "net/actions/FriendActions.h"
#include "social/FriendDetailPopup.h"
#include "social/PubFriend.h"
#include "ui/Toolkit.h"

namespace emberlyn {

bool AddFriend::init() {
    if (!initMenuScreen("bg_monsterteam.png")) return false;
    addIdBox();
    addSearchButton();
    addTitleBar(getStringWithKey("Add_Friends_ID"),
                [this](MenuItem*) { replaceSceneWithAnimation(PubFriend::scene()); });
    addStatusBar();
    return true;
}

void AddFriend::addIdBox() {
    auto* box = placeAt(this, spriteOrBlank("dialogbox_addfriendid.png"),
                        {getWidth() / 2, getHeight() - 255}, anchor::kTop);
    place(box, plainLabel(getStringWithKey("Your_ID"), 30), 0.1, 0.76, anchor::kBottomLeft);
    place(box, numberLabel(iToFS(UserGameData::sharedInstance().gameId), 34, {255, 223, 0}), 0.5,
          0.66);
    place(box, plainLabel(getStringWithKey("Friend_ID"), 30), 0.1, 0.34, anchor::kBottomLeft);
    entry_ = place(box, EditBox::create({520, 58}), 0.5, 0.22);
    entry_->setFontColor(style::kCaptionColor.rgb());
    // Asks for numeric entry, yet search still checks the text itself.
    entry_->setNumeric(true);
}

void AddFriend::addSearchButton() {
    placePicture(this, "team_btn_start_bg.png", 0, 0, anchor::kBottomLeft);
    const auto button = goldButton("btn_menu_gold.png", getStringWithKey("Search"), kNoTag,
                                   handler(this, &AddFriend::search), 44);
    button->setAnchorPoint(anchor::kBottom);
    // The gap below the button equals the gap at each side: on a screen 640 wide, a button 600
    // wide stands 20 from the bottom.
    placeButtonAt(this, button, {getWidth() / 2, (getWidth() - button->getWidth()) / 2});
    // The slide moves the button's parent, so it must come after the button has been placed.
    slideFromBottom(button->getParent());
}

// The checks run from cheapest to dearest, and the first that fails ends the search. With a 32-bit
// int, 2147483647 still parses while 2147483648 is out of range and counts as an unknown id. The
// comparison with the player's own id needs the parsed number, so it comes after the parsing.
void AddFriend::search() {
    const UserGameData& player = UserGameData::sharedInstance();
    const std::string& typed = entry_->getText();
    int gameId = 0;
    if (!isDigit(typed)) {
        showNotice("Enter_Number_Only");
    } else if (std::from_chars(typed.data(), typed.data() + typed.size(), gameId).ec !=
               std::errc()) {
        showMessage("", "No_Such_ID");  // Too large to be anybody's.
    } else if (gameId == player.gameId) {
        showNotice("Search_Self_ID");
    } else {
        sendRequest(SearchFriend::getAPI(player.playerIdText, gameId),
                    &AddFriend::onAPISearchFriendResponse);
    }
}

void AddFriend::onAPISearchFriendResponse(const JSONRequestData& request, const std::string& error,
                                          const std::string& body) {
    const auto answer = acceptAnswer<SearchFriend>(request, error, body);
    if (!answer) return;
    postUserGameDataUpdated();
    // An unknown id is an accepted answer with an empty list, so it is told apart here and not by
    // acceptAnswer. It must be ruled out before front() is called.
    if (answer->searchFriend.empty()) {
        showMessage("", "No_Such_ID");
        return;
    }
    const FriendAccepted& found = answer->searchFriend.front();
    // This is the server's player id, not the game id that was typed. It is stored before the card
    // opens, since the friend request reads it when the card closes.
    foundPlayerId_ = found.fd_player_id;
    showPopup(FriendDetailPopup::createFriendDetailSearchResultPopup(this, found), kFoundCard);
}

void AddFriend::didDismissWithButtonIndex(Node* popup, Node* button) {
    // Both tags must match, because other popups of this screen close through here as well.
    if (tagOf(popup) == kFoundCard && tagOf(button) == FriendDetailPopup::kAct) {
        sendRequest(
            RequestFriend::getAPI(UserGameData::sharedInstance().playerIdText, foundPlayerId_),
            &AddFriend::onAPIRequestFriendResponse);
    }
    onNextPopup();
}

void AddFriend::onAPIRequestFriendResponse(const JSONRequestData& request, const std::string& error,
                                           const std::string& body) {
    const auto answer = acceptAnswer<RequestFriend>(request, error, body);
    if (!answer) return;
    postUserGameDataUpdated();
    switch (answer->request_fd_status) {
        case RequestFriend::Sent:
            // Only a request that was sent clears the box; after the other answers the typed id
            // stays for another try.
            entry_->setText("");
            showMessage("", "Request_Friend_Success");
            break;
        case RequestFriend::AlreadyAsked:
            showMessage("Add_Friend_Failed", "Self_in_Adventurer_Pending_List");
            break;
        case RequestFriend::AlreadyAskedByOther:
            showMessage("Add_Friend_Failed", "Adventurer_in_Self_Pending_List");
            break;
        case RequestFriend::Refused: showMessage("Add_Friend_Failed", "Search_Friend_ID"); break;
    }
}

}  // namespace emberlyn
