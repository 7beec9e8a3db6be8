/*
 * Keeps an ordered list of tapped monsters and redraws the grid and the button whenever a tap
 * changes it. A tap ends in updateTable(), which refreshes the icons through the base class and
 * then the button's colours. Subclasses call initSelectionScreen() first, since it sets the limit
 * and creates the button that updateButton() relies on.
 */
#include "monsters/MonsterSelectionScreen.h"

#include <algorithm>

#include "monsters/MonsterRules.h"
#include "ui/Toolkit.h"

namespace emberlyn {

bool MonsterSelectionScreen::initSelectionScreen(Setup setup, const char* buttonKey, int limit) {
    constexpr int kButtonTag = 2;
    const auto button = pictureButton("btn_menu_gold.png", kButtonTag, [this](MenuItem*) {
        if (!selectedIds.empty()) onConfirm();
    });
    limit_ = limit;
    // Must be set before initGridScreen(), which takes the setup and so learns how much room the
    // button needs.
    setup.extraTailSpace = button->getHeight();
    if (!initGridScreen(setup)) return false;

    // Over the grid, and under the count bar.
    slideFromBottom(placePicture(this, "team_btn_start_bg.png", 0, 0, anchor::kBottomLeft))
        ->setZOrder(-1);
    button_ = button;
    placeButtonAt(this, button, {getWidth() / 2, 104});
    slideFromBottom(button->getParent());
    buttonCaption_ = place(button, captionLabel(getStringWithKey(buttonKey), 44));
    updateButton();
    return true;
}

bool MonsterSelectionScreen::canSelect(const PlayerMonster& monster) const {
    return isSpare(monster);
}

MonsterGridLook MonsterSelectionScreen::lookOf(const PlayerMonster& monster) const {
    const auto found = std::ranges::find(selectedIds, monster.player_monster_id);
    const bool isSelected = found != selectedIds.end();
    // With the selection full, chosen monsters stay bright because they can still be tapped off.
    return {.opacity = canSelect(monster) && (isSelected || !isFull()) ? 255 : kDimmed,
            .word = usingWord(monster),
            .place = isSelected ? static_cast<int>(found - selectedIds.begin()) + 1 : 0};
}

void MonsterSelectionScreen::onMonsterTapped(const PlayerMonster& monster) {
    if (!canSelect(monster)) return;
    // Erasing comes before the limit check, so a full selection can still shrink. Later monsters
    // move up: of 7, 4 and 9, tapping 4 makes 9 the second.
    if (std::erase(selectedIds, monster.player_monster_id) == 0) {
        if (isFull()) return;
        selectedIds.push_back(monster.player_monster_id);
    }
    updateTable();
}

void MonsterSelectionScreen::updateTable() {
    MonsterGridScreen::updateTable();
    updateButton();
}

void MonsterSelectionScreen::updateButton() {
    if (selectedIds.empty()) {
        button_->setOriginalColor({192, 127, 127});
        buttonCaption_->setBothColor({style::kCaptionColor.rgb(), 191}, {127, 63, 63, 127});
    } else {
        button_->setOriginalColor(kWhite);
        buttonCaption_->setBothColor(style::kCaptionColor, style::kCaptionShadow);
    }
}

}  // namespace emberlyn
