/*
 * Counts the shown HP up or down to the latest target and realigns the text at every tick, since
 * its length may change.
 */
#include "battle_scene/score/PlayerTotalHPNode.h"

#include "battle/GameData.h"
#include "battle_scene/score/DigitRow.h"

namespace emberlyn {
namespace {

constexpr char kCountTimer[] = "count";
constexpr float kFrameEnd = 36;

}  // namespace

bool PlayerTotalHPNode::init(GameData* data) {
    data_ = data;
    shown_ = target_ = data->getCurrentHP();
    digits_ = addChild(DigitRow::create("gamePlay_text_hpNumber_green.png", "0123456789+/"));
    return true;
}

// The layout needs the parent's size, and there is no parent yet during `init`.
void PlayerTotalHPNode::onEnter() {
    Node::onEnter();
    showScore();
}

void PlayerTotalHPNode::updateTotalLife(int hp) {
    // Starts from the previous target, even if the count toward it was still running.
    shown_ = std::exchange(target_, hp);
    showScore();
    schedule(kCountTimer, 0, [this, step = countingStep(shown_, target_, 30)] {
        // `countUp` limits only from above, so a fall needs its own lower limit.
        shown_ =
            shown_ < target_ ? countUp(shown_, step, target_) : std::max(shown_ - step, target_);
        showScore();
        if (shown_ == target_) unschedule(kCountTimer);
    });
}

void PlayerTotalHPNode::showScore() {
    digits_->setText(std::to_string(shown_) + "/" + std::to_string(data_->totalBufferHP));
    const Size bar = getParent() ? getParent()->getContentSize() : Size();
    // The last digit stands one cell short of the end of the frame's groove.
    const float cells = digits_->getText().size() + 1;
    // The row is centred on its position: 7 characters of 20 in a bar of 400 give 400 - 36 - 80 =
    // 284.
    digits_->setPosition(bar.width - kFrameEnd - digits_->getCellWidth() * cells / 2,
                         bar.height / 2 + 10);
}

}  // namespace emberlyn
