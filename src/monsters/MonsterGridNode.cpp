/*
 * Draws one reusable place of a monster grid. The marks and the caption are built once and
 * afterwards only hidden, shown or changed, while the icon and its menu are made anew under a
 * holder node for each monster. Every show method therefore clears first, then adds its icon, and
 * then turns on what that monster needs.
 */
#include "monsters/MonsterGridNode.h"

#include <algorithm>

#include "content/MonsterImageManager.h"
#include "data/UserGameData.h"
#include "ui/Toolkit.h"
#include "ui/UIConstant.h"
#include "ui/lists/ScrollViewMenu.h"

namespace emberlyn {
namespace {

constexpr float kScale = 0.8f;
constexpr double kIconY = 0.65;

Ref<Sprite> blankIcon() {
    return MonsterImageManager::getMonsterIconAndFrame(0, 0);
}

}  // namespace

// The cast is unchecked, so a node that is handed in must have been made by this class.
Ref<MonsterGridNode> MonsterGridNode::reuse(Node* old) {
    return old ? Ref<MonsterGridNode>(static_cast<MonsterGridNode*>(old)) : create();
}

bool MonsterGridNode::init() {
    setContentSize(kSize);
    // Added before the marks, so that the icons which later go into it are drawn beneath them.
    holder_ = addChild(Node::create());
    newBadge_ = addMark("badge_new_quest.png", 0.73, 0.79);
    newBadge_->setRotation(45);
    lock_ = addMark("icon_lock.png", 0.72, 0.4);
    word_ = addMark(localizedPicture("word_using_"), 0.5, kIconY);
    placeBadge_ = addMark("badge_round_red.png", 0.5, kIconY);
    placeLabel_ = place(placeBadge_, numberLabel(" ", 24), 0.53, 0.53);
    caption_ = place(this, Label::create(" ", style::kNumberFont, 24), 0.5, 0.22);
    caption_->setColor({254, 210, 0});
    return true;
}

Sprite* MonsterGridNode::addMark(const std::string& picture, double x, double y) {
    Sprite* mark = placePicture(this, picture, x, y);
    mark->setScale(kScale);
    return mark;
}

// The menu lives under the holder, so its pointer is dropped along with it. The caption is left as
// it is: after showKind or showUnknownKind a reused node keeps its old text until setCaption is
// called.
void MonsterGridNode::clear() {
    holder_->removeAllChildren();
    menu_ = nullptr;
    word_->stopAllActions();
    for (Sprite* mark : {newBadge_, lock_, word_, placeBadge_}) mark->setVisible(false);
}

MenuItem* MonsterGridNode::addButton(const Ref<Sprite>& icon, bool clicksAtOnce, ScrollView* list,
                                     MenuCallback onPressed) {
    const auto button = CustomMenuItemSprite::create(icon, std::move(onPressed));
    button->setScale(kScale);
    button->setPosition(kSize.at(0.5, kIconY));
    menu_ = holder_->addChild(ScrollViewMenu::create(list, {button}));
    menu_->longPressEnabled = true;
    // Exchanging the two names moves the button's click sound to the menu's end of touch.
    if (!clicksAtOnce) std::swap(menu_->touchEndedSoundName, button->clickSoundName);
    return button;
}

void MonsterGridNode::showMonster(const PlayerMonster& monster, const MonsterGridLook& look,
                                  bool clicksAtOnce, ScrollView* list, MenuCallback onPressed) {
    const UserGameData& player = UserGameData::sharedInstance();
    clear();
    MenuItem* button = addButton(MonsterImageManager::getMonsterIconAndFrame(
                                     monster.monster_id, monster.element_main_id, look.opacity),
                                 clicksAtOnce, list, std::move(onPressed));
    if (player.monsterSortCondition == UserMonsterSortBy::Faction) {
        // Shown only while the list is sorted by faction. It is a child of the button, so the next
        // clear removes it too.
        const auto faction = UIConstant::getFactionById(monster.faction_main_id);
        if (place(button, faction, 0.25, 0.75)) faction->setScale(0.65f);
    }

    newBadge_->setVisible(std::ranges::count(player.newMonsterIds, monster.player_monster_id) > 0);
    lock_->setVisible(monster.isLocked);
    showWord(look.word);
    // For place 0 the badge stays hidden, as clear left it.
    if (look.place > 0) {
        placeBadge_->setVisible(true);
        placeLabel_->setString(iToS(look.place));
    }
    setCaption(monster.getStringBySortCondition(player.monsterSortCondition));
}

void MonsterGridNode::showWord(MonsterGridLook::Word word) {
    if (word == MonsterGridLook::Word::None) return;
    word_->setPicture(
        localizedPicture(word == MonsterGridLook::Word::Using ? "word_using_" : "word_overcost_"));
    word_->setVisible(true);
    // The pulse may have been stopped halfway through a fade, so a reused word has to be made
    // opaque again before a new one starts.
    word_->setOpacity(255);
    word_->runAction(AnimationHelper::createBrighteningForever(0, 255, 2));
}

void MonsterGridNode::showEmptyChoice(ScrollView* list, MenuCallback onPressed) {
    clear();
    MenuItem* button = addButton(blankIcon(), true, list, std::move(onPressed));
    placePicture(button, localizedPicture("word_empty_"))->setScale(kScale);
    // No monster stands behind this choice, so a long press has no card to open.
    menu_->longPressEnabled = false;
    setCaption("");
}

ScrollViewMenu* MonsterGridNode::showKind(int monsterId, int element, int opacity, ScrollView* list,
                                          MenuCallback onPressed) {
    clear();
    addButton(MonsterImageManager::getMonsterIconAndFrame(monsterId, element, opacity), false, list,
              std::move(onPressed));
    return menu_;
}

// Adds a plain icon without a button, so there is nothing to tap.
void MonsterGridNode::showUnknownKind() {
    clear();
    if (Sprite* icon = placeAt(holder_, blankIcon(), kSize.at(0.5, kIconY))) {
        icon->setScale(kScale);
        placePicture(icon, "monsterIcon_none_icon.png");
    }
}

void MonsterGridNode::setCaption(const std::string& text) {
    caption_->setString(text);
}

}  // namespace emberlyn
