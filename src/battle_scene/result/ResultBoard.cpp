/*
 * Builds the result panel with its counters, experience box and face-down drops, and later changes
 * them in place. `init` creates the labels, bars and drops that the other methods use, so it must
 * have succeeded first. `drops_` keeps the order of `dropKinds`, and one index serves both
 * `turnDropOver` and the press callback. `addDrops` fixes `dropScale_` once, and both ways of
 * showing a drop scale to it.
 */
#include "battle_scene/result/ResultBoard.h"

#include "content/MonsterImageManager.h"
#include "data/Formulas.h"
#include "data/MonsterMasterList.h"
#include "ui/Toolkit.h"

namespace emberlyn {
namespace {

constexpr int kDropsPerRow = 5;
/// Between the lowest row of drops and the edge of their box.
constexpr float kDropMargin = 4;

// Neighbouring drops overlap a little, where their pictures are clear.
float rowWidth(Size cell, int columns) {
    // Each column after the first adds its width less 6: five cells of 60 take 60 + 4 * 54 = 276.
    return cell.width + (columns - 1) * (cell.width - 6);
}
float rowsHeight(Size cell, int rows) {
    // The leading 1 is the inset above the first row, which `addDrops` repeats in its positions.
    return 1 + cell.height + (rows - 1) * (cell.height - 10);
}

Ref<ShadowLabelTTF> figureLabel(Size area, VAlign vertical = VAlign::Center) {
    return ShadowLabelTTF::create("0", style::kNumberFont, 32, area, HAlign::Left, vertical);
}

}  // namespace

bool ResultBoard::init(int playerExp, const std::vector<int>& dropKinds,
                       const std::function<void(int)>& onDropPressed) {
    if (!Sprite::init(style::kPopupBoard)) return false;
    NodeHelper::addBoardTitle(this, getStringWithKey("Result"), 40);
    coinLabel_ = addCounter(0.295, "icon_coin_text.png", 0.09);
    gemLabel_ = addCounter(0.705, "gem_shopbuttonicon.png", 0.08);
    addExperience(playerExp);
    addDrops(dropKinds, onDropPressed);
    return true;
}

// The share of the present level already earned: 50 points into a level that needs 100 gives 0.5.
// The top level and a need of 0 or less return before the division.
float ResultBoard::expBarFill(int playerExp) {
    const int level = playerExpToLv(playerExp);
    const int needed = playerNextLvRequiredExp(level);
    if (level >= kMaxPlayerLevel || needed <= 0) return 0;
    return std::clamp(static_cast<float>(playerExp - playerLvToExp(level)) / needed, 0.f, 1.f);
}

ShadowLabelTTF* ResultBoard::addCounter(double x, const char* icon, double iconX) {
    Sprite* box = placePicture(this, "popup_win_box1.png", x, 0.73);
    placePicture(box, icon, iconX, 0.45);
    return place(box, figureLabel({box->getWidth() * 0.84, box->getHeight() - 6}), 0.16, 0,
                 anchor::kBottomLeft);
}

void ResultBoard::addExperience(int playerExp) {
    Sprite* box = placePicture(this, "popup_win_box2.png", 0.5, 0.61);
    const Size size = box->getContentSize();
    expLabel_ = placeAt(box, figureLabel({size.width * 0.97, size.height * 0.86}, VAlign::Top),
                        size.center() + Point(0, 5));
    placePicture(box, "icon_lv.png", 0.65, 0.7);
    levelLabel_ = placeAt(box, figureLabel({300, 45}), {size.width / 2 + 270, size.height - 24});
    // Starts with nothing gained, at the level for the experience passed in.
    showExp(0, playerExpToLv(playerExp));

    Sprite* frame = placeAt(box, spriteOrBlank("win_expBar_bg.png"), size.center() - Point(0, 18));
    const auto addBar = [frame, fill = expBarFill(playerExp)](const char* picture) {
        Sprite* bar = placeAt(frame, spriteOrBlank(picture), {3, 3}, anchor::kBottomLeft);
        // The bars are anchored at the left, so a growing scale extends them to the right. Both
        // start equally full.
        bar->setScaleX(fill);
        return bar;
    };
    gainBar_ = addBar("win_expBar_blue.png");
    // Added second to lie in front, so the gain shows only where it reaches past this bar.
    oldBar_ = addBar("win_expBar_yellow.png");
}

// Tries each row length from five up to `count` and keeps the one with the largest scale; on a tie
// the shorter rows win. For 12 drops of 60 by 60 in a room of 300 by 120, five columns need three
// rows and give 0.75, six give 0.91 and seven 0.78, so six are chosen.
ResultBoard::DropLayout ResultBoard::dropLayout(int count, Size room, Size cell) {
    DropLayout best{kDropsPerRow, 1};
    if (count <= kDropsPerRow) return best;
    // Must be below any real scale, or no candidate could replace the starting value.
    best.scale = 0;
    for (int columns = kDropsPerRow; columns <= count; ++columns) {
        // Rounds up: 11 drops in rows of five need three rows.
        const int rows = (count + columns - 1) / columns;
        const float scale = std::min(
            {1.f, room.width / rowWidth(cell, columns), room.height / rowsHeight(cell, rows)});
        if (scale > best.scale) best = {columns, scale};
    }
    return best;
}

void ResultBoard::addDrops(const std::vector<int>& kinds,
                           const std::function<void(int)>& onPressed) {
    Sprite* box = placePicture(this, "popup_win_box3.png", 0.5, 0.38);
    box->setScaleY(0.79f);
    Sprite* emblem = placePicture(this, "loading_mage.png", 0.5, 0.38);
    emblem->setOpacity(63);
    emblem->setScale(1.2f);

    Node* area = place(this, Node::create(), 0.5, 0.326, anchor::kCenter);
    area->setContentSize({getWidth() * 0.805, getHeight() * 0.42});
    Menu* menu = area->addChild(Menu::create(), 1);

    // Five a row, as long as two rows hold them; more drops are made smaller, and may fill longer
    // rows, so that all of them lie in the box.
    const Size cell = spriteOrBlank("monsterIcon_none_bg.png")->getContentSize() * kIconScale;
    // Both boxes are children of the board, so their edges compare directly. The bounding box
    // takes in the vertical scale of the drop box.
    const Size room{area->getWidth(),
                    area->getBoundingBox().maxY() - box->getBoundingBox().minY() - kDropMargin};
    const DropLayout layout = dropLayout(static_cast<int>(kinds.size()), room, cell);
    dropScale_ = kIconScale * layout.scale;
    const float width = rowWidth(cell, layout.columns) * layout.scale;
    // Full-size drops start at the left edge; smaller ones are centred as a block.
    const float left = layout.scale < 1 ? (room.width - width) / 2 : 0;

    for (int i = 0; const int kind : kinds) {
        const auto cover = spriteOrBlank("monsterIcon_none_bg.png");
        placePicture(cover, "monsterIcon_none.png");
        placePicture(cover, "monsterIcon_none_icon.png");
        cover->setScale(dropScale_);
        // With five columns, drop 7 lies in column 2 of row 1, counted from 0. Rows run down from
        // the top of the area, hence the subtraction from its height.
        const Point position{
            left + (cell.width / 2 + i % layout.columns * (cell.width - 6)) * layout.scale,
            area->getHeight() -
                (cell.height / 2 + 1 + i / layout.columns * (cell.height - 10)) * layout.scale};

        const int element =
            MonsterMasterList::sharedList().getMonsterInfoWithID(kind).element_main_id;
        const auto icon =
            CustomMenuItemSprite::create(MonsterImageManager::getMonsterIconAndFrame(kind, element),
                                         [onPressed, i](MenuItem*) { onPressed(i); });
        // Stays disabled, even after `turnDropOver`, until `revealAllDrops`.
        icon->setEnabled(false);
        // No width but full height: the icon is edge-on, ready to widen when its cover has
        // narrowed.
        icon->setScaleX(0);
        icon->setScaleY(dropScale_);
        drops_.push_back({placeAt(area, cover, position), placeAt(menu, icon, position)});
        ++i;
    }
}

void ResultBoard::showCoins(int coins) {
    coinLabel_->setString(iToFS(coins));
}

void ResultBoard::showGems(int gems) {
    gemLabel_->setString(iToFS(gems));
}

void ResultBoard::showExp(int gained, int level) {
    expLabel_->setString(formatString(getStringWithKey("Exp"), iToFS(gained)));
    levelLabel_->setString(iToS(level));
}

// The cover narrows to nothing in the first 0.125 seconds and the icon widens in the next, so
// `onShown` comes after 0.25. An index out of range throws.
void ResultBoard::turnDropOver(size_t index, std::function<void()> onShown) {
    constexpr float kHalfTurn = 0.125f;
    const Drop& drop = drops_.at(index);
    drop.cover->runAction(act::scaleTo(kHalfTurn, 0, dropScale_));
    drop.icon->runAction(act::sequence(act::delay(kHalfTurn), act::scaleTo(kHalfTurn, dropScale_),
                                       act::call(std::move(onShown))));
}

// Also cuts short a turn that is under way, whose `onShown` is then not called.
void ResultBoard::revealAllDrops() {
    for (const Drop& drop : drops_) {
        drop.cover->stopAllActions();
        drop.cover->setScale(0);
        drop.icon->stopAllActions();
        drop.icon->setScale(dropScale_);
        drop.icon->setEnabled(true);
    }
}

}  // namespace emberlyn
