/*
 * Shows the player's monsters as a scrolling grid with a count and a sort menu, and leaves their
 * look and the reaction to a tap to virtual methods. The grid asks for its nodes by index, which
 * is mapped to the player's list and shifted by one when the first grid stands for no monster. A
 * press comes back with the monster's id, which is looked up again before the card or the tap
 * method gets the monster.
 */
#include "monsters/MonsterGridScreen.h"

#include <algorithm>

#include "data/SettingsKeys.h"
#include "data/UserGameData.h"
#include "engine/services/Settings.h"
#include "monsters/MonsterDetailPopup.h"
#include "monsters/OverLimit.h"
#include "shop/MonstersShop.h"
#include "tutorial/MenuLesson.h"
#include "ui/MenuPopup.h"
#include "ui/Toolkit.h"
#include "ui/lists/LongPressMenu.h"

namespace emberlyn {
namespace {

constexpr int kSortButtonTag = 1;

std::string sortName() {
    return MenuPopup::getSortMonsterMenuByTag(UserGameData::sharedInstance().monsterSortCondition);
}

}  // namespace

bool MonsterGridScreen::initGridScreen(const Setup& setup) {
    if (!initMenuScreen()) return false;
    UserGameData& player = UserGameData::sharedInstance();
    const auto countBar = spriteOrBlank("numberbar_base.png");
    // The setup and the two spaces are stored before the grid is created, because the methods that
    // the grid calls back read the setup.
    setup_ = setup;
    headSpace_ = style::kListHeadSpace + setup.extraHeadSpace;
    tailSpace_ = countBar->getHeight() + setup.extraTailSpace;

    // The order of -1 keeps the grid beneath the bars, so monsters scroll behind them.
    grid_ = addChild(NewGridTableView::create(this, getContentSize(), headSpace_, tailSpace_,
                                              MonsterGridNode::kMargin, MonsterGridNode::kMargin),
                     -1);
    grid_->blockHeadAndTail();
    grid_->rememberOffsetIn(player.monsterListOffset, player.monsterListOffsetSaved);
    slideFromBottom(grid_);

    slideFromBottom(place(this, countBar, 0, 0, anchor::kBottomLeft));
    countLabel_ = place(countBar, numberLabel(" ", 30), 0.5, 0.4);
    updateCount();

    titleBar_ =
        addTitleBar(getStringWithKey(setup.titleKey), handler(this, &MonsterGridScreen::onBack));
    sortButton_ = addCornerButton(sortName(), kSortButtonTag,
                                  handler(this, &MonsterGridScreen::openSortMenu));
    statusBar_ = addStatusBar();
    return true;
}

void MonsterGridScreen::updateTable() {
    grid_->reloadKeepingOffset();
    updateCount();
}

void MonsterGridScreen::updateCount() {
    const UserGameData& player = UserGameData::sharedInstance();
    const auto owned = std::ssize(player.monsters);
    countLabel_->setString(iToFS(owned) + "/" + iToFS(player.maxMonsterSlot));
    // The label is used again, so an earlier over-limit mark is undone before the new count is
    // judged. With 50 slots, 50 monsters are left plain and 51 are marked.
    countLabel_->stopAllTextActions();
    countLabel_->setBothColor({kWhite, 255}, {kBlack, 127});
    if (owned > player.maxMonsterSlot) markOverLimit(countLabel_);
}

int MonsterGridScreen::numberOfGridsInTableView(NewGridTableView*) {
    return static_cast<int>(UserGameData::sharedInstance().monsters.size()) + firstMonsterGrid();
}

Ref<Node> MonsterGridScreen::cellGridAtIndex(Node* old, NewGridTableView* table, int index) {
    const auto node = MonsterGridNode::reuse(old);
    if (index < firstMonsterGrid()) {
        node->showEmptyChoice(table, handler(this, &MonsterGridScreen::onEmptyGridTapped));
        return node;
    }
    // With an empty grid, index 0 is the choice of no monster and index 5 shows monsters[4];
    // without one, index 5 shows monsters[5].
    const auto& monster = UserGameData::sharedInstance().monsters[index - firstMonsterGrid()];
    // The callback keeps the id and not the reference, since the list may have changed by the time
    // of the press.
    node->showMonster(
        monster, lookOf(monster), setup_.clicksAtOnce, table,
        [this, id = monster.player_monster_id](MenuItem* button) { onMonsterPressed(id, button); });
    return node;
}

MonsterGridLook::Word MonsterGridScreen::usingWord(const PlayerMonster& monster) {
    return monster.isInTeam ? MonsterGridLook::Word::Using : MonsterGridLook::Word::None;
}

void MonsterGridScreen::onMonsterPressed(int playerMonsterId, const MenuItem* button) {
    const PlayerMonster* monster = UserGameData::sharedInstance().findUserMonster(playerMonsterId);
    // A monster that has left the list since its node was drawn is ignored.
    if (!monster) return;
    if (LongPressMenu::wasLongPressed(button)) {
        showCard(*monster);
    } else {
        onMonsterTapped(*monster);
    }
}

void MonsterGridScreen::showCard(const PlayerMonster& monster) {
    showPopup(MonsterDetailPopup::createForOwned(this, monster));
}

void MonsterGridScreen::onBack() {
    replaceSceneWithAnimation(MonstersShop::scene(false));
}

void MonsterGridScreen::openSortMenu() {
    showPopup(MenuPopup::createSortMonsterMenu(this, sortButton_.button->getPosition()),
              kSortMenuTag);
}

void MonsterGridScreen::didDismissWithButtonIndex(Node* popup, Node* button) {
    // A negative tag means that no condition was chosen. The other tags of the sort menu are used
    // directly as UserMonsterSortBy values.
    if (tagOf(popup) == kSortMenuTag && tagOf(button) >= 0) sortBy(tagOf(button));
    onNextPopup();
}

void MonsterGridScreen::sortBy(int condition) {
    UserGameData::sharedInstance().updateSortMonsterCondition(
        static_cast<UserMonsterSortBy>(condition));
    // The name is read from the player's data, so the condition has to be updated first.
    sortButton_.caption->setString(sortName());
    Settings::sharedInstance().setInt(setting::kSortMonsterCondition, condition);
    Settings::sharedInstance().flush();
    onSorted();
}

int MonsterGridScreen::gridIndexOf(int playerMonsterId) const {
    const UserGameData& player = UserGameData::sharedInstance();
    const PlayerMonster* monster = player.findUserMonster(playerMonsterId);
    // The subtraction relies on findUserMonster returning a pointer into the monsters list itself.
    // The third monster gives 2, or 3 with an empty grid in front.
    return monster ? static_cast<int>(monster - player.monsters.data()) + firstMonsterGrid() : -1;
}

// The offset plus the row's bottom is where the row stands on the screen, and the clamp keeps that
// between the bars. With bottom 600, tail 60, head 200 and height 960, the offset may lie from
// -540 to 14, so -700 becomes -540 and -100 stays. At least one row must fit between the bars,
// since std::clamp needs its lower bound not to exceed the upper.
void MonsterGridScreen::scrollIntoView(int index) {
    const float bottom = grid_->offsetFromIndex(index / MonsterGridNode::kColumns).y;
    const float lowest = tailSpace_ - bottom;
    const float highest = getHeight() - headSpace_ - MonsterGridNode::kSize.height - bottom;
    grid_->setContentOffset({0, std::clamp(grid_->getContentOffset().y, lowest, highest)});
}

bool MonsterGridScreen::pointAtMonster(int playerMonsterId) {
    const int index = gridIndexOf(playerMonsterId);
    if (index < 0) return false;
    // Scrolling comes first, because the node is then fetched from the grid and its position is
    // copied.
    scrollIntoView(index);
    Node* original = grid_->gridAtIndex(index);
    if (!original) return false;

    // A twin is lifted, one that does not drag the grid: scrolling would hand the original to
    // another monster, and leave nothing to tap.
    const Ref<Node> twin = cellGridAtIndex(nullptr, nullptr, index);
    placeAt(original->getParent(), twin, original->getPosition());
    if (!MenuLesson(this).pointAtNode(twin)) {
        twin->removeFromParent();
        return false;
    }
    // Hidden only once the lesson has started, so a failed start leaves the grid as it was after
    // the twin is removed.
    original->setVisible(false);
    return true;
}

}  // namespace emberlyn
