/*
 * Lists the messages held in the shared player data and claims what is attached to them. Touching
 * a row notes the message's id and opens its text; confirming there sends the read request. The
 * answer credits the bonuses locally from the stored message, then replaces the whole list and
 * rebuilds the rows. Between these steps a message is known by its id alone, because positions and
 * references do not survive a new list.
 */
#include "social/MessageBox.h"

#include <algorithm>

#include "app/SoundHelper.h"
#include "data/UserGameData.h"
#include "net/actions/AccountActions.h"
#include "ui/Toolkit.h"

namespace emberlyn {
namespace {

// Refers to the live list, so a reference or pointer into it must not be used after
// updatePublicMessageList.
const std::vector<PublicMessage>& messages() {
    return UserGameData::sharedInstance().publicMessages;
}

/// Null for one that is no longer listed.
const PublicMessage* findMessage(int id) {
    const auto found = std::ranges::find(messages(), id, &PublicMessage::id);
    return found == messages().end() ? nullptr : &*found;
}

/// A row has room for one attachment: gems before coins before friend points.
void addAttachment(Node* cell, const PublicMessage& message) {
    // With 5 gems and 200 coins the row shows just the gems as "x 5", although claiming credits
    // both. A message with no bonus at all falls through to the friend points and shows "x 0".
    int amount = 0;
    if (message.bonus_gem != 0) {
        amount = message.bonus_gem;
        placePicture(cell, "gem_shopbuttonicon.png", 0.095, 0.31)->setScale(1.2f);
    } else if (message.bonus_gold != 0) {
        amount = message.bonus_gold;
        placePicture(cell, "icon_coin_text.png", 0.095, 0.31)->setScale(1.2f);
    } else {
        amount = message.bonus_fpt;
        placePicture(cell, "fp_coin.png", 0.09, 0.32)->setScale(0.5f);
    }
    place(cell,
          ShadowLabelTTF::create("x " + iToFS(amount), style::kNumberFont, 30, {474, 50},
                                 HAlign::Left),
          0.5, 0.32);
}

}  // namespace

bool MessageBox::init() {
    ScrollMemory& memory = launchMemory<ScrollMemory, MessageBox>();
    if (!initMenuScreen("bg_monsterteam.png")) return false;
    addEmptyPicture("No_message");
    addTable(memory);
    addTitleBar(getStringWithKey("Message"), [this](MenuItem*) { goHome(); });
    addStatusBar();
    return true;
}

int MessageBox::numberOfCellsInTableView(TableView*) {
    return static_cast<int>(messages().size());
}

void MessageBox::fillCell(TableView*, TableViewCell* cell, int index) {
    const PublicMessage& message = messages()[index];
    placePicture(cell, "cell_messagebox.png");
    place(cell, paragraphLabel(message.subject, 30, {570, 50}, HAlign::Left, VAlign::Center), 0.5,
          0.74);
    place(cell,
          ShadowLabelTTF::create(message.date, style::kNumberFont, 30, {570, 50}, HAlign::Right),
          0.5, 0.31)
        ->setTextColor({241, 230, 174});
    // Put on each row without a condition: being in the list is what makes a message new.
    placePicture(cell, "badge_new_quest.png", 0.91, 0.83)
        ->runAction(AnimationHelper::createBrighteningForever(0, 255, 0.5f));
    addAttachment(cell, message);
}

void MessageBox::tableCellTouched(TableView* list, TableViewCell* cell) {
    const int index = cell->getIndex();
    // Checked against the current list, because the index comes from the cell and would otherwise
    // be used to read past the end.
    if (index < 0 || index >= numberOfCellsInTableView(list)) return;
    const PublicMessage& message = messages()[index];
    SoundHelper::sharedInstance().playSoundEffect(style::kClickSound);
    // Kept for both later steps, the confirmation and the server's answer.
    openedMessageId_ = message.id;
    showPopup(IndividualPopup::createMessageBoxDetailPopup(this, message.subject, message.content),
              kMessageDetail);
}

void MessageBox::didDismissWithButtonIndex(Node* popup, Node* button) {
    // Closing the text in another way claims nothing, and neither does confirming a message that
    // has meanwhile left the list.
    if (tagOf(popup) == kMessageDetail && tagOf(button) == IndividualPopup::kConfirm &&
        findMessage(openedMessageId_)) {
        sendRequest(ReadPublicMessage::getAPI(UserGameData::sharedInstance().playerIdText,
                                              openedMessageId_),
                    &MessageBox::onAPIReadPublicMessageResponse);
    }
    onNextPopup();
}

void MessageBox::onAPIReadPublicMessageResponse(const JSONRequestData& request,
                                                const std::string& error, const std::string& body) {
    auto answer = acceptAnswer<ReadPublicMessage>(request, error, body);
    // A failed request credits nothing and leaves the message in the list to be claimed later.
    if (!answer) return;
    SoundHelper::sharedInstance().playSoundEffect("sfx_btn_claim.m4a");

    UserGameData& player = UserGameData::sharedInstance();
    // The amounts come from the local copy of the message, so this has to run before the list is
    // replaced; afterwards the message may be gone and the pointer would dangle. All three bonuses
    // are added, and those that are zero change nothing.
    if (const PublicMessage* claimed = findMessage(openedMessageId_)) {
        player.gold += claimed->bonus_gold;
        player.gem += claimed->bonus_gem;
        player.fpt += claimed->bonus_fpt;
    }
    // The server's list replaces the old one entirely, so the claimed row goes when the new list
    // no longer contains it.
    player.updatePublicMessageList(std::move(answer->publicMessageList));
    postUserGameDataUpdated();
    reloadTable();
}

}  // namespace emberlyn
