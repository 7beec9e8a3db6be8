/*
 * Builds one card for a player and their leader monster, and dresses it with different buttons for
 * each occasion. The factories first create the card, whose init draws the parts they share, and
 * then add what is special to them. Buttons carry kClose or kAct for the delegate to tell apart,
 * while those that open the leader's card have no tag. Deleting a friend is the one action that
 * passes through a second question before the delegate hears of it.
 */
#include "social/FriendDetailPopup.h"

#include "data/MonsterMasterList.h"
#include "engine/graphics/Font.h"
#include "social/LeaderButton.h"
#include "ui/Toolkit.h"

namespace emberlyn {
namespace {

/// Of the lines that tell the friend points a helped quest earned.
constexpr float kFriendPointSize = 30;

}  // namespace

// The result of a quest arrives as loose values, so they are gathered into a FriendAccepted first
// and the card is built like the others.
Ref<FriendDetailPopup> FriendDetailPopup::createFriendDetailWinQuestPopup(
    BasePopupDelegate* delegate, const std::string& name, int playerLevel, int gameId,
    int monsterId, int monsterExp, int skillCoolDown, int monsterLevel, int hp, int attack,
    int recovery, bool isFriend, int friendPoints) {
    FriendAccepted helper;
    helper.fd_player_name = name;
    helper.fd_player_lvl = playerLevel;
    helper.fd_player_game_id = gameId;
    MonsterInfo& leader = helper.monsterInfo;
    leader.monster_id = monsterId;
    leader.exp = monsterExp;
    leader.active_skill_cd = skillCoolDown;
    leader.lvl = monsterLevel;
    leader.hp = hp;
    leader.atk = attack;
    leader.rp = recovery;

    auto card = createNode<FriendDetailPopup>(delegate, helper);
    // A friend needs no invitation and gets a single OK; a stranger can be added.
    if (isFriend) {
        card->addCardButton(style::kLongButton, 0.49, "OK", kClose);
    } else {
        card->addCancelAnd("Add_friend", kAct);
    }
    // With no points earned, the card has neither the lines nor their plate.
    if (friendPoints > 0) {
        const char* key = isFriend ? "Your_friend_and_you_will_gain_friendship_points"
                                   : "The_helper_and_you_will_gain_friendship_points";
        const std::string text = formatString(getStringWithKey(key), iToFS(friendPoints));
        auto line = paragraphLabel(text, kFriendPointSize, {476, 200});
        line->setTextColor({255, 255, 0});
        card->addFriendPointLines(line);
    }
    return card;
}

Ref<FriendDetailPopup> FriendDetailPopup::createFriendDetailFriendRequestPopup(
    BasePopupDelegate* delegate, const FriendAccepted& player) {
    auto card = createNode<FriendDetailPopup>(delegate, player);
    card->addCancelAnd("Detail", kNoTag, card->leaderCardOpener());
    return card;
}

Ref<FriendDetailPopup> FriendDetailPopup::createFriendDetailFriendDetailPopup(
    BasePopupDelegate* delegate, const FriendAccepted& player) {
    auto card = createNode<FriendDetailPopup>(delegate, player, getStringWithKey("Friends"));
    card->addCardButton(style::kThirdButton, 0.18, "Cancel", kClose);
    // The callback asks first instead of closing the card. It holds a plain pointer, because the
    // button belongs to the card and a Ref would make the card keep itself alive.
    card->addCardButton(
        "btn_onethird_red.png", 0.49, "Delete", kAct, [self = card.get()](MenuItem*) {
            self->showConfirmation("Notice", "Confirm_Delete_Friend", kDeleteQuestion);
        });
    card->addCardButton(style::kThirdButton, 0.8, "Detail", kNoTag, card->leaderCardOpener());
    return card;
}

Ref<FriendDetailPopup> FriendDetailPopup::createFriendDetailSelectFriendPopup(
    BasePopupDelegate* delegate, const FriendAccepted& player) {
    auto card = createNode<FriendDetailPopup>(delegate, player);
    card->addCancelAnd("Select_Friend", kAct);
    return card;
}

Ref<FriendDetailPopup> FriendDetailPopup::createFriendDetailSearchResultPopup(
    BasePopupDelegate* delegate, const FriendAccepted& player) {
    auto card = createNode<FriendDetailPopup>(delegate, player);
    card->addCancelAnd("Add_friend", kAct);
    return card;
}

bool FriendDetailPopup::init(BasePopupDelegate* popupDelegate, const FriendAccepted& player,
                             const std::string& title) {
    if (!BasePopup::init(popupDelegate)) return false;
    // A copy, since the caller's data may be gone when the leader's button is pressed; the quest
    // card even passes a local variable. It must be set before addLeaderBox, which reads it.
    leader_ = player.monsterInfo;
    addBoard(title, "");
    // Without a title the band and the emblem fill its place. They share one position, so the
    // emblem has to come second to lie on top.
    if (title.empty()) {
        placePicture(board(), style::kTitleBand, 0.5, 0.9);
        placePicture(board(), "popup_addFriend_emblem.png", 0.5, 0.9);
    }
    addPlayerBox(player);
    addLeaderBox();
    return true;
}

void FriendDetailPopup::addPlayerBox(const FriendAccepted& player) {
    Sprite* box = placePicture(board(), "popup_addFriend_box1.png", 0.5, 0.71);
    place(box, plainLabel(player.fd_player_name, 32), 0.05, 0.5, anchor::kBottomLeft);
    place(box, numberLabel("Lv." + iToFS(player.fd_player_lvl), 32), 0.95, 0.44,
          anchor::kBottomRight);
    place(box, numberLabel("ID: " + iToFS(player.fd_player_game_id), 32), 0.05, 0.01,
          anchor::kBottomLeft);
}

// Name, element and highest level come from the master list by monster id, whereas level and stats
// are those of this player's own monster.
void FriendDetailPopup::addLeaderBox() {
    Sprite* box = placePicture(board(), "popup_addFriend_box2.png", 0.5, 0.36);
    const MonsterBasicInfo kind =
        MonsterMasterList::sharedList().getMonsterInfoWithID(leader_.monster_id);
    placeButton(box,
                monsterButton(kind.monster_id, kind.element_main_id, leader_.lvl, kind.max_lvl,
                              leaderCardOpener()),
                0.14, 0.69);
    place(box, plainLabel(kind.name, 32), 0.95, 0.83, anchor::kBottomRight);

    // Puts a picture at the left and its value at the right on the same height, so a stat needs
    // just one y.
    const auto addStat = [box](const char* picture, int value, double y) {
        placePicture(box, picture, 0.28, y, anchor::kLeft);
        place(box, numberLabel(iToFS(value), 32), 0.95, y, anchor::kRight);
    };
    addStat("popup_addFriend_hp.png", leader_.hp, 0.77);
    addStat("popup_addFriend_atk.png", leader_.atk, 0.675);
    addStat("popup_addFriend_rcv.png", leader_.rp, 0.58);
}

void FriendDetailPopup::addFriendPointLines(const Ref<ShadowLabelTTF>& lines) {
    // Yellow needs a dark ground, and the board is light: the lines stand on a plate like the
    // player's, as tall as they are and a margin above and below.
    constexpr float kMargin = 10;
    const float lineHeight = Font::lineHeight(kFriendPointSize);
    // Positioned before the bounding box is taken, because the plate is placed from that box.
    lines->setPosition(board()->getContentSize().at(0.5, 0.17));
    const auto count = static_cast<float>(lines->textLabel()->getLines().size());
    auto plate = spriteOrBlank("popup_addFriend_box1.png");
    if (plate->getHeight() > 0) {
        // The height follows the number of lines, not the label's box. Two lines of height 36 need
        // 2 * 36 + 2 * 10 = 92, so a picture 46 high is stretched by 2. A blank picture with no
        // height is skipped, as it would mean dividing by zero.
        plate->setScaleY((count * lineHeight + 2 * kMargin) / plate->getHeight());
    }
    const Rect area = lines->getBoundingBox();
    // Hung by its top edge one margin above the text, so that longer text makes the plate grow
    // downwards. The plate is added before the lines and therefore lies behind them.
    placeAt(board(), plate, {area.center().x, area.maxY() + kMargin}, anchor::kTop);
    board()->addChild(lines);
}

// Sets the row of buttons slightly below zero: a board 600 high gives y = -18. The cards' buttons
// all pass through here, which keeps them on one line.
void FriendDetailPopup::addCardButton(const char* picture, double x, const char* captionKey,
                                      Tag tag, MenuCallback callback) {
    addButton(picture, x, getStringWithKey(captionKey), tag, std::move(callback))
        ->setPositionY(board()->getHeight() * -0.03f);
}

// The pair of buttons that four of the five cards can use; cancel is always on the left and tagged
// kClose.
void FriendDetailPopup::addCancelAnd(const char* captionKey, Tag tag, MenuCallback callback) {
    addCardButton(style::kShortButton, 0.25, "Cancel", kClose);
    addCardButton(style::kShortButton, 0.73, captionKey, tag, std::move(callback));
}

// Reads leader_ when the button is pressed, so the callback must not outlive the card.
MenuCallback FriendDetailPopup::leaderCardOpener() {
    return [this](MenuItem*) { showLeaderCard(this, leader_); };
}

// Closes the card only when the deletion is confirmed. Any other answer leaves it open and just
// lets the next popup come.
void FriendDetailPopup::didDismissWithButtonIndex(Node* popup, Node* button) {
    // "Confirm" has the tag of kAct, so the delegate takes it for the card's own button.
    if (tagOf(popup) == kDeleteQuestion && tagOf(button) == IndividualPopup::kConfirm) {
        onDismiss(button);
    }
    onNextPopup();
}

}  // namespace emberlyn
