/*
 * Lifts one target out of its place on a menu screen and puts it above a touch blocker, so that it
 * alone can be used. Each pointAt method first checks that the target can be reached, then uses
 * raise to block and re-parent, copyPlace to keep the target where it was, and addFinger to mark
 * it. Places are worked out from the old parent, so copyPlace must run before the target itself
 * changes parents.
 */
#include "tutorial/MenuLesson.h"

#include <algorithm>

#include "engine/widgets/TableView.h"
#include "tutorial/TutorialAlertPopup.h"
#include "ui/BaseUI.h"
#include "ui/Toolkit.h"

namespace emberlyn {
namespace {

/// The slide group that moves the node, or null.
std::vector<Ref<Node>>* slideGroupOf(BaseUI* screen, const Node* node) {
    // Starts at the node and climbs, because a group may list the node itself or only a parent
    // that carries it.
    for (; node; node = node->getParent()) {
        for (auto* group :
             {&screen->bottomSlideNodes, &screen->leftSlideNodes, &screen->rightSlideNodes}) {
            if (std::ranges::any_of(*group, [node](const auto& one) { return one == node; })) {
                return group;
            }
        }
    }
    return nullptr;
}

/// The menus of a list are asked after all others, and so would lose every touch to the blocker.
void promoteMenus(Node* node) {
    if (auto* menu = dynamic_cast<Menu*>(node)) menu->setTouchPriority(kMenuTouchPriority);
    for (const auto& child : node->getChildren()) promoteMenus(child);
}

}  // namespace

bool MenuLesson::pointAtButton(MenuItem* button, Point finger, Ref<Menu> menu) {
    // The reach check comes first because it also rules out null.
    if (!isWithinReach(button) || !button->isEnabled()) return false;

    if (!menu) menu = Menu::create();
    raise(menu, button);
    // The button is still in its old menu here, and its place is computed from that. After
    // addChild the old parent's offset and scale would be lost.
    copyPlace(button, button);
    menu->addChild(button);
    auto* clicking = dynamic_cast<CustomMenuItemSprite*>(button);
    if (clicking && clicking->clickSoundName.empty()) clicking->clickSoundName = style::kClickSound;
    addFinger(button, finger);
    return true;
}

bool MenuLesson::pointAtRow(TableView* table, int row, Tag tag, MenuCallback onTouched,
                            Point finger) {
    const TableViewCell* cell = table ? table->cellAtIndex(row) : nullptr;
    // A cell may be absent or out of the table, for instance while its row is scrolled away; there
    // is then nothing to cover.
    if (!cell || !cell->getParent()) return false;

    const auto& positions = table->getCellPositions();
    // A row reaches from its own position to the next one: with positions 0, 120, 250, row 1 is
    // 130 high.
    const Size size(table->getWidth(), positions[row + 1] - positions[row]);
    const auto button = MenuItem::create(size, std::move(onTouched));
    button->setTag(tag);
    // copyPlace transfers position and scale but no anchor, so the button is made to grow from the
    // cell's lower left corner.
    button->setAnchorPoint(anchor::kBottomLeft);
    copyPlace(cell, button);
    if (!isWithinReach(button)) return false;

    raise(Menu::create({button}).get(), cell);
    addFinger(button, finger);
    return true;
}

bool MenuLesson::pointAtNode(Node* node, Point finger) {
    if (!isWithinReach(node)) return false;

    // Must precede raise, which makes the node a child of the screen. Computed afterwards, the
    // transform would change nothing and the node would jump.
    copyPlace(node, node);
    raise(node, node);
    promoteMenus(node);
    addFinger(node, finger);
    return true;
}

void MenuLesson::say(const std::string& textKey, std::optional<Tag> tag) {
    screen_->showPopup(
        TutorialAlertPopup::create(screen_, screen_->getHeight() / 2, getStringWithKey(textKey)),
        tag);
}

// Only the centre counts: a target that is partly cut off by the edge still passes.
bool MenuLesson::isWithinReach(const Node* target) const {
    return target && target->isShown() &&
           Rect({}, winSize()).contains(target->getWorldBoundingBox().center());
}

/// Adds the blocker, and the holder above it, sliding as `origin` has done so far.
void MenuLesson::raise(Node* holder, const Node* origin) {
    // Looked up before the holder is moved, since the search climbs through the parents. The
    // holder joins the group because it no longer slides along with its old parent, but not twice
    // if it was a member already.
    auto* group = slideGroupOf(screen_, origin);
    const auto isHolder = [holder](const auto& member) { return member == holder; };
    if (group && std::ranges::none_of(*group, isHolder)) group->emplace_back(holder);

    screen_->blockTouches();
    // Keeps the holder alive while it has no parent.
    const Ref<Node> held = holder;
    holder->removeFromParent(false);
    screen_->addChild(holder, 0);
}

/// Gives `to` the position and scale with which, in the screen itself, it stands where `from` does.
void MenuLesson::copyPlace(const Node* from, Node* to) const {
    // Goes from the old parent's space to the world and back into the screen's. If the parent sits
    // at (100, 40) with scale 0.5, a node at (20, 10) with scale 1 gets (110, 45) and scale 0.5.
    const Transform toScreen =
        screen_->nodeToWorldTransform().inverse() * from->getParent()->nodeToWorldTransform();
    to->setPosition(toScreen.apply(from->getPosition()));
    to->setScaleX(from->getScaleX() * toScreen.a);
    to->setScaleY(from->getScaleY() * toScreen.d);
}

void MenuLesson::addFinger(Node* target, Point finger) const {
    const Node* last = target->getLastChild();
    // The finger takes at least the order of the last child: 5 if that has 5, but 0 if it has -1
    // or there is none.
    const int topmost = last ? std::max(last->getZOrder(), 0) : 0;
    place(target, NodeHelper::createTutorialNode(mask_ == Mask::Dark), finger.x, finger.y)
        ->setZOrder(topmost);
}

}  // namespace emberlyn
