/*
 * A light picture lies on a track far wider than the scroll view that clips it, and a timer shifts
 * the track to the right so that the light crosses the portrait. Playing and stopping share one
 * offset, which returns to its resting value on a stop and at the end of a pass.
 */
#include "battle/team/TeammateLightEffectNode.h"

#include "engine/scene/Sprite.h"
#include "engine/widgets/ScrollView.h"

namespace emberlyn {
namespace {

constexpr Size kWindow{92, 92};
/// Far longer than the window, which makes the pause between two sweeps.
constexpr Size kTrack{1118, 92};
constexpr float kRestOffset = kWindow.width - kTrack.width;
constexpr float kStep = 12;

}  // namespace

Ref<TeammateLightEffectNode> TeammateLightEffectNode::create() {
    return createNode<TeammateLightEffectNode>();
}

bool TeammateLightEffectNode::init() {
    const Ref<Node> track = Node::create();
    track->setContentSize(kTrack);
    Sprite* shine = track->addChild(Sprite::create("gamePlay_monster_active_light.png"));
    // At rest the centre of the light is at 916 - 1026 = -110 in the window, so it enters from the
    // left.
    shine->setPosition(916, kTrack.height / 2);
    shine->setOpacity(120);

    scrollView_ = addChild(ScrollView::create(kWindow, track));
    scrollView_->setBounceable(false);
    scrollView_->setTouchEnabled(false);
    scrollView_->setDirection(ScrollDirection::Horizontal);
    setOffset(kRestOffset);
    return true;
}

void TeammateLightEffectNode::playEffect() {
    schedule("sweep", 0.01f, [this] { startTimer(); });
}

void TeammateLightEffectNode::stopEffect() {
    unscheduleAll();
    setOffset(kRestOffset);
}

void TeammateLightEffectNode::startTimer() {
    const float next = offset_ + kStep;
    // From -1026, 85 ticks lead to -6. The next would give 6, so the track jumps back to -1026 and
    // a new pass begins.
    setOffset(next >= 0 ? kRestOffset : next);
}

void TeammateLightEffectNode::setOffset(float offset) {
    offset_ = offset;
    scrollView_->setContentOffset({offset, 0});
}

}  // namespace emberlyn
