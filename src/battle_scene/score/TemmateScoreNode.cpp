/*
 * Shows a growing attack figure: each update restarts the count from the previous target and the
 * hop from the resting place. The digit row's picture holds one line of digits per attribute.
 */
#include "battle_scene/score/TemmateScoreNode.h"

#include "battle/team/Teammate.h"
#include "battle_scene/score/DigitRow.h"
#include "engine/actions/Actions.h"

namespace emberlyn {

using namespace act;

namespace {

constexpr char kCountTimer[] = "count";
constexpr float kRestScale = 1.2f;

}  // namespace

bool TemmateScoreNode::init(const Teammate* teammate) {
    setScale(kRestScale);
    digits_ = addChild(DigitRow::create("gamePlay_text_hitNumber.png", "0123456789"));
    updateTeammate(teammate);
    return true;
}

void TemmateScoreNode::updateTeammate(const Teammate* teammate) {
    const auto& attributes = teammate->teammateAttributes;
    // Values are forced into 1 to 6, giving rows 0 to 5; no attribute means row 0. Attribute 3 is
    // row 2, whose cells begin at y = 56.
    const int row =
        attributes.empty() ? 0 : std::clamp(static_cast<int>(attributes.front()), 1, 6) - 1;
    digits_->setFirstCell({2, row * 27 + 2, 19.6f, 26});
}

void TemmateScoreNode::updateAttackScore(int attack) {
    shown_ = std::exchange(target_, attack);
    digits_->setText(std::to_string(shown_));
    startCounting();
    hop();
}

void TemmateScoreNode::startCounting() {
    constexpr int kTicks = 20;
    const bool smallGain = std::int64_t{target_} - shown_ < kTicks;
    // Small gains step by 1 at a pace set by the target: 0 to 8 takes 8 ticks of 0.04 seconds, the
    // same 0.32 as 20 ordinary ticks.
    const float interval = smallGain ? 0.32f / std::max(target_, 1) : 0.016f;
    schedule(kCountTimer, interval, [this, step = countingStep(shown_, target_, kTicks)] {
        shown_ = countUp(shown_, step, target_);
        digits_->setText(std::to_string(shown_));
        if (shown_ == target_) unschedule(kCountTimer);
    });
}

void TemmateScoreNode::hop() {
    // Kept from the first hop, since a later one may start in mid-air. The node must be in place
    // by then.
    if (!home_) home_ = getPosition();
    stopAllActions();
    runAction(sequence(spawn(sequence(scaleTo(0.08f, 1.6f), scaleTo(0.12f, 1.4f)),
                             easeIn(moveTo(0.2f, *home_ + Point(0, 60)), 0.5f)),
                       spawn(scaleTo(0.2f, kRestScale), easeOut(moveTo(0.2f, *home_), 0.5f))));
}

void TemmateScoreNode::resetShouldAnimated(bool animated) {
    unschedule(kCountTimer);
    shown_ = target_ = 0;
    if (!animated) return digits_->setText("");
    digits_->stopAllActions();
    // `setText` also restores the opacity for the next figure. A new score during the fade stops
    // this sequence, so it is not wiped out.
    digits_->runAction(sequence(fadeTo(0.2f, 0), call([this] { digits_->setText(""); })));
}

}  // namespace emberlyn
