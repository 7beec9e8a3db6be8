/*
 * Counts a heal or a damage up in its own digit row and then fades that row. Both rows share
 * `shown_`, which outlives each call, so without a `reset` a damage counts on from the last heal.
 */
#include "battle_scene/score/PlayerHpEffectScoreNode.h"

#include "battle_scene/score/DigitRow.h"
#include "engine/actions/Actions.h"
#include "ui/Layout.h"

namespace emberlyn {
namespace {

constexpr char kCountTimer[] = "count";

}  // namespace

bool PlayerHpEffectScoreNode::init() {
    healDigits_ = placeAt(
        this, DigitRow::create("gamePlay_text_hpNumber_green.png", "0123456789+/"), {0, 10});
    damageDigits_ =
        placeAt(this, DigitRow::create("gamePlay_text_hpNumber_red.png", "0123456789-/"), {0, 10});
    return true;
}

void PlayerHpEffectScoreNode::updateTotalLife(int amount, bool heal) {
    clear();
    // After `clear`, which would stop this action, and before the count, because a first heal is
    // recognised by `shown_` being 0.
    pop(heal);
    DigitRow* digits = heal ? healDigits_ : damageDigits_;
    const auto showScore = [this, digits, heal] {
        digits->setText((heal ? "+" : "-") + std::to_string(shown_));
    };
    showScore();
    // From 100 to 400 the step is 10, which takes 30 ticks. An amount below the one shown is
    // reached on the first tick.
    schedule(kCountTimer, 0, [=, this, step = countingStep(shown_, amount, 30)] {
        shown_ = countUp(shown_, step, amount);
        showScore();
        if (shown_ < amount) return;
        unschedule(kCountTimer);
        digits->runAction(act::sequence(act::delay(0.5f), act::fadeOut(0.4f)));
    });
}

void PlayerHpEffectScoreNode::pop(bool heal) {
    if (heal && shown_ == 0) {
        setScale(2);
        runAction(act::scaleTo(0.2f, 1));
    } else {
        runAction(act::sequence(act::scaleTo(0.08f, heal ? 1.6f : 2), act::scaleTo(0.32f, 1)));
    }
}

void PlayerHpEffectScoreNode::reset() {
    clear();
    shown_ = 0;
}

void PlayerHpEffectScoreNode::clear() {
    unschedule(kCountTimer);
    stopAllActions();
    healDigits_->setText("");
    damageDigits_->setText("");
}

}  // namespace emberlyn
