/*
 * Lists the pending friend requests, each row with a button to reject and one to accept. Accepting
 * sends its request at once, while rejecting first notes the player and asks for confirmation,
 * then uses the removal that the base class shares with the friend list. The answer to an
 * acceptance replaces both the friends and the pending requests, so the rows are rebuilt from the
 * server's lists and not edited one by one.
 */
#include "social/FriendRequest.h"

#include "data/UserGameData.h"
#include "net/actions/FriendActions.h"
#include "social/FriendDetailPopup.h"
#include "ui/Toolkit.h"
#include "ui/UIConstant.h"
#include "ui/lists/ScrollViewMenu.h"

namespace emberlyn {
namespace {

Ref<MenuItem> answerButton(const char* captionKey, Color tint, MenuCallback callback) {
    auto button = pictureButton("btn_short_gray.png", kNoTag, std::move(callback));
    // One gray picture serves both answers; the tint tells them apart.
    button->setOriginalColor(tint);
    place(button, titleLabel(getStringWithKey(captionKey), 34));
    return button;
}

}  // namespace

bool FriendRequest::init() {
    ScrollMemory& memory = launchMemory<ScrollMemory, FriendRequest>();
    return initList("Friends_request", "No_Friend_Request_Now", memory);
}

const std::vector<FriendAccepted>& FriendRequest::players() const {
    return UserGameData::sharedInstance().pendingFriends;
}

void FriendRequest::fillCell(TableView* list, TableViewCell* cell, int index) {
    const FriendAccepted& player = players()[index];
    placePicture(cell, "cell_friendrequest.png")->setColor(UIConstant::getQuestColor(3));
    addPlayer(list, cell, player, {.name = 0.82, .lastLogin = 0.55, .leader = 0.69});

    // The callbacks keep a copy of the id and not the reference, because the record lies in a list
    // that is replaced while the screen is open.
    const int id = player.fd_player_id;
    const auto reject = [this, id](MenuItem*) {
        // Must come before the question, whose confirmation acts on the noted player.
        choose(id);
        showConfirmation("Notice", "Confirm_Reject_Friend", kRejectQuestion);
    };
    const auto accept = [this, id](MenuItem*) {
        sendRequest(AcceptFriend::getAPI(UserGameData::sharedInstance().playerIdText, id),
                    &FriendRequest::onAPIAcceptFriendResponse);
    };
    // A second menu in the row, apart from the one that addPlayer makes for the leader's icon with
    // long presses enabled.
    auto* menu = cell->addChild(ScrollViewMenu::create(list));
    const Size size = cell->getContentSize();
    // In a cell of 640 by 250 the buttons are placed at (160, 57.5) and (480, 57.5), below the
    // player's name and last login.
    placeAt(menu, answerButton("Reject", {255, 63, 63}, reject), size.at(0.25, 0.23));
    placeAt(menu, answerButton("Accept", {63, 191, 255}, accept), size.at(0.75, 0.23));
}

void FriendRequest::showCard(const FriendAccepted& player) {
    showPopup(FriendDetailPopup::createFriendDetailFriendRequestPopup(this, player));
}

// The shared removal ends here, so a rejected player leaves the pending list and the friends stay
// untouched.
void FriendRequest::forget(int fdPlayerId) {
    UserGameData::sharedInstance().removeUserFriendPendingByFdPlayerId(fdPlayerId);
}

void FriendRequest::didDismissWithButtonIndex(Node* popup, Node* button) {
    if (tagOf(popup) == kRejectQuestion && tagOf(button) == IndividualPopup::kConfirm)
        removeChosen();
    onNextPopup();
}

void FriendRequest::onAPIAcceptFriendResponse(const JSONRequestData& request,
                                              const std::string& error, const std::string& body) {
    auto answer = acceptAnswer<AcceptFriend>(request, error, body);
    // Without a usable answer both lists stay as they were and the request can be answered again.
    if (!answer) return;
    postUserGameDataUpdated();
    // Both lists are taken over whatever the status says, so a refusal because of a full list also
    // brings them up to date.
    UserGameData::sharedInstance().updateUserFriendList(std::move(answer->friendAcceptedList));
    UserGameData::sharedInstance().updateUserFriendPendingList(
        std::move(answer->friendPendingList));
    refresh();

    // The status is still readable here, since only the two lists were moved out of the answer. A
    // status outside these three shows no message.
    switch (answer->accept_fd_status) {
        case AcceptFriend::Accepted: showMessage("Add_Friend_Success", "Add_Helper_Success"); break;
        case AcceptFriend::OwnListFull:
            showMessage("Add_Friend_Failed", "Self_Friend_List_is_Full");
            break;
        case AcceptFriend::OtherListFull:
            showMessage("Add_Friend_Failed", "Adventurer_Friend_List_is_Full");
            break;
    }
}

}  // namespace emberlyn
