// A portrait's ready state, and two teammates changing places.

#include "app/SoundHelper.h"
#include "battle/team/Teammate.h"
#include "battle/team/TeammateLightEffectNode.h"
#include "battle_scene/GamePlayAnimation.h"
#include "battle_scene/team/TeammateMenuItemSprite.h"
#include "engine/actions/Actions.h"

namespace emberlyn {

using namespace act;

namespace {

// Marks the hop, so that both enabling and disabling can stop one that is still waiting or moving.
constexpr int kReadyHopTag = 2001;

}  // namespace

void GamePlayAnimation::teammateActiveSkillEnableAnimationWithTeammate(Teammate* teammate,
                                                                       float wait, bool animated) {
    if (teammate->isEmpty()) return;
    Node* portrait = teammate->getTeammateBtn();
    portrait->setColor(kWhite);
    teammate->getTeammateLightEffectNode()->playEffect();

    // A ready portrait rests 4 above the middle of its slot; disabling puts it back in the middle.
    const Point raised = teammate->getContentSize().center() + Point(0, 4);
    // An earlier hop has to go first, or it would keep moving the portrait after the new position
    // is set.
    portrait->stopActionByTag(kReadyHopTag);
    if (!animated) return portrait->setPosition(raised);
    SoundHelper::sharedInstance().playSoundEffect("sfx_quest_ASkill_ready.m4a");
    if (Node* flash = teammate->getReadyFlash()) {
        flash->runAction(sequence(fadeIn(0.2f), delay(0.3f), fadeOut(1.5f)));
    }
    // The wait delays the hop alone; sound and flash have started already. The portrait overshoots
    // to 9 above the middle and settles at 4.
    portrait->runAction(
        tagged(kReadyHopTag,
               sequence(delay(wait), moveTo(0.17f, raised + Point(0, 5)), moveTo(0.1f, raised))));
}

void GamePlayAnimation::teammateActiveSkillDisableAnimationWithTeammate(Teammate* teammate) {
    if (teammate->isEmpty()) return;
    teammate->getTeammateLightEffectNode()->stopEffect();
    teammate->getTeammateBtn()->stopActionByTag(kReadyHopTag);
    teammate->getTeammateBtn()->setPosition(teammate->getContentSize().center());
}

void GamePlayAnimation::activeSkillTeammatesExchangePosition(Teammate* first, Teammate* second,
                                                             Callback onFinished) {
    constexpr float kLift = 80;
    // Seconds for each half of the crossing, from the first teammate's tag: tag 5 gives 0.5, tags
    // up to 3 give 0.3. The whole exchange takes 0.6 s plus twice this.
    const float half = std::max(first->getTag() * 0.1f, 0.3f);
    const float rate = half * 0.9f;
    const Point crossing{(first->getPositionX() + second->getPositionX()) / 2,
                         second->getPositionY() + kLift};
    const auto flightTo = [&](const Teammate* other, float scaleAtCrossing) {
        return sequence(
            delay(0.1f), easeOut(moveBy(0.2f, {0, kLift}), 0.3f),
            spawn(easeOut(moveTo(half, crossing), rate), scaleTo(half, scaleAtCrossing)),
            spawn(easeIn(moveTo(half, {other->getPositionX(), crossing.y}), rate),
                  scaleTo(half, 1)),
            delay(0.1f), easeOut(moveBy(0.2f, {0, -kLift}), 0.3f));
    };
    // The first shrinks to 0.4 at the crossing and passes behind; the second grows to 1.6 and
    // passes in front.
    first->setZOrder(1);
    second->setZOrder(2);
    first->runAction(flightTo(second, 0.4f));
    // Both flights last equally long, so one callback, on the second, is enough.
    second->runAction(sequence(flightTo(first, 1.6f), notify(std::move(onFinished))));
}

}  // namespace emberlyn
