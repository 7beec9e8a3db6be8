/*
 * Builds drop-down sort menus from tables of rows, and looks up the label of a condition in the
 * same tables. init() stacks the pieces from the bottom upwards, each a child of the one below it,
 * so a move of the bottom piece carries the whole menu. While the bottom drops, each piece above
 * rises from the one beneath, which makes the menu unfold downwards from a fixed top edge.
 */
#include "ui/MenuPopup.h"

#include "data/SortConditions.h"
#include "ui/Toolkit.h"

namespace emberlyn {
namespace {

using Friends = UserFriendListSort;
using Monsters = UserMonsterSortBy;

// The first row belongs to the close button: labelOf() skips it and init() makes no choice for it.
// A table without it would lose its first condition.
constexpr MenuPopup::Row sortFriendMenuList[] = {
    {kNoTag, ""},
    {Friends::LoginTime, "Login_Time"},
    {Friends::FriendLevel, "Friend_Level"},
    {Friends::Hp, "HP"},
    {Friends::Attack, "ATK"},
    {Friends::Recovery, "RCV"},
    {Friends::MonsterName, "Monster_Name"},
    {Friends::MonsterLevel, "Monster_Level"},
    {Friends::Element, "Element"},
    {Friends::Cost, "Cost"},
    {Friends::Faction, "Faction"},
    {Friends::Rarity, "Rarity"},
};
// A reference to the same table, so a change to the rows shows in both friend menus.
constexpr auto& sortQuestFriendMenuList = sortFriendMenuList;

constexpr MenuPopup::Row sortMonsterMenuList[] = {
    {kNoTag, ""},
    {Monsters::CollectDate, "Collect_Date"},
    {Monsters::Attack, "ATK"},
    {Monsters::Recovery, "RCV"},
    {Monsters::Hp, "HP"},
    {Monsters::Name, "Name"},
    {Monsters::Level, "Level"},
    {Monsters::Element, "Element"},
    {Monsters::Cost, "Cost"},
    {Monsters::Faction, "Faction"},
    {Monsters::Rarity, "Rarity"},
};

std::string labelOf(std::span<const MenuPopup::Row> rows, Tag condition) {
    for (const auto& row : rows.subspan(1)) {
        if (row.id.value == condition.value) return getStringWithKey(row.key);
    }
    return "";
}

// Every piece shares this duration and easing. If one differed, gaps or overlaps would show while
// the menu opens.
Ref<Action> unfold(float distance) {
    return act::easeOut(act::moveBy(0.1f, {0, distance}), 2);
}

/// A piece that starts on top of the one below it and rises to that one's upper edge.
Sprite* stackOn(Node* below, const std::string& picture) {
    Sprite* piece = placePicture(below, picture, 1, 0, anchor::kBottomRight);
    piece->runAction(unfold(below->getHeight()));
    return piece;
}

}  // namespace

Ref<MenuPopup> MenuPopup::createSortQuestFriendMenu(BasePopupDelegate* delegate, Point corner) {
    return create(delegate, corner, getStringWithKey("Sort"), sortQuestFriendMenuList);
}

Ref<MenuPopup> MenuPopup::createSortFriendMenu(BasePopupDelegate* delegate, Point corner) {
    return create(delegate, corner, getStringWithKey("Sort"), sortFriendMenuList);
}

Ref<MenuPopup> MenuPopup::createSortMonsterMenu(BasePopupDelegate* delegate, Point corner) {
    return create(delegate, corner, getStringWithKey("Sort"), sortMonsterMenuList);
}

std::string MenuPopup::getSortQuestFriendMenuByTag(Tag condition) {
    return labelOf(sortQuestFriendMenuList, condition);
}

std::string MenuPopup::getSortFriendMenuByTag(Tag condition) {
    return labelOf(sortFriendMenuList, condition);
}

std::string MenuPopup::getSortMonsterMenuByTag(Tag condition) {
    return labelOf(sortMonsterMenuList, condition);
}

bool MenuPopup::init(BasePopupDelegate* popupDelegate, Point corner, const std::string& title,
                     std::span<const Row> rows) {
    // Both rows.front() and the unsigned size() - 1 below need at least one row.
    if (rows.empty() || !BasePopup::init(popupDelegate)) return false;

    Sprite* bottom = placePicture(this, "menu_lower.png", 0, 0, anchor::kBottomRight);
    Node* piece = bottom;
    float height = bottom->getHeight();
    // Goes from the last row down to row 1, since the piece laid first ends up lowest. With four
    // rows it adds 3, 2 and 1, and the title piece then lands above 1.
    for (std::size_t row = rows.size() - 1; row >= 1; --row) {
        piece = stackOn(piece, "menu_middle.png");
        height += piece->getHeight();
        addChoice(piece, rows[row]);
    }

    Sprite* top = stackOn(piece, "menu_upper.png");
    place(top, titleLabel(title, 36), 0.1, 0.1, anchor::kBottomLeft);
    placeButton(top, closeButton(rows.front().id, dismissal()), 1, 1);

    // At first all pieces lie on one another, with the title piece's upper edge at the corner. If
    // `height` is 400, the bottom drops by 400 while the rises above it add up to 400, so the
    // title piece stays where it is.
    bottom->setPosition(corner - Point(0, top->getHeight()));
    bottom->runAction(unfold(-height));
    return true;
}

void MenuPopup::addChoice(Node* piece, const Row& row) {
    constexpr float kFlattening = 0.8f;
    MenuItem* button = placeButton(piece, pictureButton(style::kShortButton, row.id, dismissal()));
    button->setScaleY(kFlattening);
    // The caption is a child of the flattened button and would be squeezed with it. Stretching it
    // by 1.25 cancels the 0.8.
    place(button, captionLabel(getStringWithKey(row.key)))->setScaleY(1 / kFlattening);
}

}  // namespace emberlyn
