/*
 * Lays a coloured HP strip, a grey trail and a timer strip over one trough and shows either the HP
 * pair or the timer. shownPercentage_ holds the HP last asked for, not what a running animation
 * has reached, so moveTo can start from a known value. The trail is a scaled layer that follows
 * more slowly than the bar. Starting the touch timer hides both HP strips, and stopping it brings
 * them back.
 */
#include "battle/board/TeamHPBar.h"

#include <algorithm>

#include "battle/GameData.h"
#include "battle_scene/score/PlayerTotalHPNode.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/ProgressBar.h"

namespace emberlyn {

Ref<TeamHPBar> TeamHPBar::create(GameData* data, Point top) {
    return createNode<TeamHPBar>(data, top);
}

bool TeamHPBar::init(GameData* data, Point top) {
    data_ = data;
    Sprite* trough = addChild(Sprite::create("gamePlay_hp_bar_layer3.png"));
    trail_ = addChild(LayerColor::create({170, 170, 170, 170}));
    bar_ = addChild(ProgressBar::create("gamePlay_hp_bar_layer2_hp.png"));
    timer_ = addChild(ProgressBar::create("gamePlay_hp_bar_layer2_timer.png"));
    frame_ = addChild(Sprite::create("gamePlay_hp_bar_layer1.png"));
    if (!trough || !bar_ || !timer_ || !frame_) return false;

    for (Node* strip : std::initializer_list<Node*>{trough, bar_, timer_}) {
        strip->setAnchorPoint({0.5f, 0});
        strip->setPosition(top - Point(0, 19));
    }
    frame_->setPosition(top - Point(0, 5));
    number_ = frame_->addChild(PlayerTotalHPNode::create(data));

    shownPercentage_ = percentageOf(data->getCurrentHP(), data->totalBufferHP);
    bar_->setPercentage(shownPercentage_);
    // The trail takes the bar's size and is pinned at its lower left corner, so that scaling in x
    // shrinks it toward the left.
    trail_->setContentSize(bar_->getContentSize());
    trail_->setAnchorPoint({0, 0});
    trail_->setPosition(bar_->getBoundingBox().origin);
    trail_->setScaleX(shownPercentage_ / 100);
    showTimer(false);
    return true;
}

float TeamHPBar::percentageOf(int hp, int maximum) {
    if (hp <= 0 || maximum <= 0) return 0;
    // A team with 1 of 1000 HP gets 1, not 0.1, so a living team does not look dead.
    return std::clamp(static_cast<float>(hp) / static_cast<float>(maximum) * 100, 1.0f, 100.0f);
}

void TeamHPBar::moveTo(int hp) {
    const float from = shownPercentage_;
    const float to = shownPercentage_ = percentageOf(hp, data_->totalBufferHP);

    bar_->stopAllActions();
    // An interrupted animation may have stopped midway; this puts the bar at its former target
    // first.
    bar_->setPercentage(from);
    bar_->runAction(act::progressTo(0.3f, to));

    // A loss of 60 points trails for 3 seconds; from 40 points down it takes the minimum of 2.
    const float trailSeconds = std::max(2.0f, std::abs(from - to) / 100 * 5);
    trail_->stopAllActions();
    // After a heal the trail jumps straight to the new value, while after a loss it starts from
    // the old one.
    trail_->setScaleX(std::max(from, to) / 100);
    trail_->runAction(act::sequence(act::delay(0.5f), act::scaleTo(trailSeconds, to / 100, 1)));

    number_->updateTotalLife(hp);
}

void TeamHPBar::startTouchTimer(float seconds, std::function<void()> onTimeUp) {
    showTimer(true);
    // With a countdown under way, the new seconds and onTimeUp are both dropped.
    if (timer_->numberOfRunningActions() > 0) return;
    timer_->setPercentage(100);
    timer_->runAction(act::sequence(act::progressTo(seconds, 0), act::call(std::move(onTimeUp))));
}

void TeamHPBar::stopTouchTimer() {
    // Also discards the pending onTimeUp call.
    timer_->stopAllActions();
    showTimer(false);
}

void TeamHPBar::showTimer(bool shown) {
    timer_->setVisible(shown);
    bar_->setVisible(!shown);
    trail_->setVisible(!shown);
}

}  // namespace emberlyn
