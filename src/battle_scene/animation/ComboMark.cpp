// The "Combo 3" mark on the board, with its multipliers.

#include <fmt/core.h>

#include "app/SoundHelper.h"
#include "battle/board/Grid33.h"
#include "battle_scene/GamePlayAnimation.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"

namespace emberlyn {

using namespace act;

namespace {

// The glyph picture has two rows, between which a glyph flickers.
constexpr float kRowHeight = 41;
// The lower row starts at 42, one past the 41 high upper row, so a cell cut from one row takes
// nothing from the other.
constexpr float kSecondRow = 42;
constexpr float kDigitWidth = 36;
constexpr Rect kWordCell{420, kSecondRow, 82, kRowHeight};
constexpr int kMarkZ = 2;

// Digits fill the upper row from x 0, so '7' sits at 252. Whatever is not a digit, 'x' or '.' gets
// the cell right after the word (420 + 82 = 502); in the multipliers that is the space.
Rect cellOf(char glyph) {
    if (glyph >= '0' && glyph <= '9')
        return {(glyph - '0') * kDigitWidth, 0, kDigitWidth, kRowHeight};
    if (glyph == 'x') return {360, 0, kDigitWidth, kRowHeight};
    if (glyph == '.') return {396, 0, 24, kRowHeight};
    return {502, 0, 24, kRowHeight};
}

// Appearing takes 0.3 s, the hold 2, leaving 0.3 and the last delay 1, so the sprite is removed
// after 3.6 s.
Ref<Action> getShowComboAnimation(float scale) {
    return sequence(spawn(sequence(delay(0.08f), fadeIn(0.22f)), scaleTo(0.3f, scale)), delay(2),
                    spawn(scaleTo(0.3f, 1.5f * scale), fadeOut(0.22f)), delay(1), removeSelf());
}

/// Stamps a cell onto the board: it falls from `fromScale` to `scale`.
Sprite* stamp(SpriteBatch& batch, const Rect& cell, Point position, float fromScale, float scale) {
    Sprite* sprite = batch.addSprite(cell, kMarkZ);
    sprite->setPosition(position);
    sprite->setOpacity(0);
    sprite->setScale(fromScale);
    sprite->runAction(getShowComboAnimation(scale));
    return sprite;
}

// Only y changes, so a glyph needs its twin straight below it. The endless animation runs beside
// the stamp's own action and ends when that removes the sprite.
void flicker(Sprite* glyph) {
    SpriteFrame lit = glyph->getFrame();
    lit.rect.origin.y = kSecondRow;
    glyph->runAction(
        animate(Animation::create({glyph->getFrame(), lit}, 0.08f, Animation::kForever)));
}

}  // namespace

void GamePlayAnimation::controlPanelMarkComboAnimation(Grid33* panel, Point position, int combo,
                                                       float runMultiplier, float leaderFactor,
                                                       bool extra) {
    SoundHelper::sharedInstance().playSoundEffect("sfx_quest_comboCount.m4a");
    auto* batch = dynamic_cast<SpriteBatch*>(panel->getComboBatchNode(extra));
    if (!batch) return;

    stamp(*batch, kWordCell, position, 2.5f, 1);
    // For combo 12 the 1 lands 60 right of the word's middle and the 2 at 96.
    Point pen = position + Point(60, 0);
    for (const char digit : std::to_string(combo)) {
        flicker(stamp(*batch, cellOf(digit), pen, 2.5f, 1));
        pen.x += kDigitWidth;
    }

    std::string multipliers;
    // Factors of 1.5 and 2 give "x1.50 x2.00"; the space keeps them apart. A factor of 1 or less
    // is left out.
    if (runMultiplier > 1) multipliers += fmt::format("x{:.2f} ", runMultiplier);
    if (leaderFactor > 1) multipliers += fmt::format("x{:.2f}", leaderFactor);
    constexpr float kSmall = 0.8f;
    pen = position + Point(16 - kWordCell.size.width / 2, -38);
    for (const char glyph : multipliers) {
        const Rect cell = cellOf(glyph);
        flicker(stamp(*batch, cell, pen, 2, kSmall));
        pen.x += cell.size.width * kSmall;
    }
}

}  // namespace emberlyn
