/*
 * Shows the pub's menu, which leads to the friend list, the friend requests and the search for new
 * friends. One table drives it all: the number of cells, their icons and texts, and the scene that
 * a touch opens. The row for requests also shows how many are waiting, read from the shared player
 * data whenever its cell is filled.
 */
#include "social/PubFriend.h"

#include "app/SoundHelper.h"
#include "data/UserGameData.h"
#include "social/AddFriend.h"
#include "social/FriendList.h"
#include "social/FriendRequest.h"
#include "ui/Toolkit.h"

namespace emberlyn {
namespace {

struct Row {
    const char* icon;
    const char* key;
    // A function and not a finished scene, so a page is built only when its row is touched.
    Ref<Scene> (*scene)();
    bool countsRequests = false;
};

// The order here is the order on screen, and a cell's index is its place in this table. A further
// entry needs no change to the methods below.
constexpr Row kRows[] = {
    {"icn_friendlist.png", "Friends_List", FriendList::scene},
    {"icn_friendrequest.png", "Friends_request", FriendRequest::scene, true},
    {"icn_addfriend.png", "Add_Friends_ID", AddFriend::scene},
};

}  // namespace

bool PubFriend::init() {
    ScrollMemory& memory = launchMemory<ScrollMemory, PubFriend>();
    initCounter("character_pubfriend.png", memory);
    addTitleBar(getStringWithKey("Pub"), [this](MenuItem*) { goHome(); });
    addStatusBar();
    return true;
}

int PubFriend::numberOfCellsInTableView(TableView*) {
    return static_cast<int>(std::size(kRows));
}

void PubFriend::fillCell(TableView*, TableViewCell* cell, int index) {
    const Row& row = kRows[index];
    Sprite* plate = addPlate(cell, {225, 150, 34}, row.icon);
    addRowText(plate, getStringWithKey(row.key));

    const auto requests = std::ssize(UserGameData::sharedInstance().pendingFriends);
    // The badge is left out at zero; with 3 requests waiting it reads "3".
    if (row.countsRequests && requests > 0) {
        place(placePicture(plate, "badge_oval_orange.png", 0.9, 0.5),
              numberLabel(iToS(requests), 26));
    }
}

void PubFriend::tableCellTouched(TableView*, TableViewCell* cell) {
    SoundHelper::sharedInstance().playSoundEffect(style::kClickSound);
    replaceSceneWithAnimation(kRows[cell->getIndex()].scene());
}

}  // namespace emberlyn
