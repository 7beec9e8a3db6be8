/*
 * Checks the timing and the results of node actions and timers by running a known number of frames
 * or seconds and then reading a node's state or a call counter. The fixture keeps a sprite under a
 * root that is already on stage, so actions given to either advance with the frames. Expected
 * values follow from the elapsed share of an action's duration, and the counter shows how often a
 * step was reached.
 */
#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"
#include "support/StageTest.h"

namespace emberlyn {
namespace {

class ActionTest : public StageTest {
protected:
    // Makes a new action on each call, all raising the one counter, so the total shows how many of
    // them have run.
    Ref<Action> count() {
        return act::call([this] { ++calls; });
    }

    // Must stay above node, whose initializer adds the sprite to it.
    Node* root = show(Node::create());
    Sprite* node = root->addChild(Sprite::create());
    int calls = 0;
};

TEST_F(ActionTest, NeverRunsInTheFrameThatStartsItAndWaitsOffStageOrPaused) {
    // The first frame runs the outer call, which starts a second action on the root. That one has
    // to wait for the next frame, whichever node is updated first.
    node->runAction(act::call([this] { root->runAction(count()); }));
    runFrames();
    EXPECT_EQ(calls, 0);
    runFrames();
    EXPECT_EQ(calls, 1);

    const auto offStage = Node::create();
    offStage->runAction(count());
    node->runAction(count());
    node->pause();
    runFrames(3);
    // Both reasons to wait are lifted here while the director is paused, so the counter stays at
    // 1. After the director resumes, one frame runs both and gives 3.
    root->addChild(offStage);
    node->resume();
    Director::sharedInstance().pause();
    runFrames(3);
    EXPECT_EQ(calls, 1);
    Director::sharedInstance().resume();
    runFrames();
    EXPECT_EQ(calls, 3);
}

TEST_F(ActionTest, StepsKeepTimeAcrossFramesAndRepeats) {
    // A round takes 0.06 seconds and moves 6 units, so 6 seconds hold 100 rounds and 600 units.
    // Time left over when a step ends has to carry into the next, or the count would fall short.
    node->runAction(act::repeatForever(act::sequence(act::moveBy(0.06f, {6, 0}), count())));
    runSeconds(6);
    EXPECT_EQ(calls, 100);
    EXPECT_THAT(node->getPosition(), IsAt(600, 0));
}

TEST_F(ActionTest, MovesAddUpAndOneRecipeServesManyNodes) {
    const auto right = act::moveBy(1, {100, 0});
    node->runAction(right);
    // The same action object runs on both nodes, so progress cannot be kept in it. The root's move
    // does not show in the sprite's position, which is relative to the root.
    root->runAction(right);
    node->runAction(act::moveBy(0.5f, {0, 50}));
    runSeconds(1);
    EXPECT_THAT(node->getPosition(), IsAt(100, 50));
    EXPECT_THAT(root->getPosition(), IsAt(100, 0));
    EXPECT_EQ(node->numberOfRunningActions(), 0);
}

TEST_F(ActionTest, CurvesAreRightAtAQuarterAndAtTheEnd) {
    const auto move = act::moveBy(1, {100, 0});
    // Positions after a quarter of the time. Power 2 gives 0.25 * 0.25 = 0.0625 for easeIn and the
    // square root, 0.5, for easeOut. The jump reaches 4 * 40 * 0.25 * 0.75 = 30 in height, and the
    // elastic curve first swings back below zero.
    const std::pair<Ref<Action>, Point> cases[] = {
        {act::easeIn(move, 2), {6.25, 0}},
        {act::easeOut(move, 2), {50, 0}},
        {act::easeIn(move, 0.5f), {50, 0}},
        {act::easeInOut(move, 2), {12.5, 0}},
        {act::elasticInOut(move, 1), {-1.5625, 0}},
        {act::jumpTo(1, {100, 0}, 40, 1), {25, 30}},
        {act::bezierTo(1, {0, 64}, {100, 64}, {100, 0}), {15.625, 36}},
    };
    for (const auto& [action, atQuarter] : cases) {
        node->setPosition({});
        node->runAction(action);
        runSeconds(0.25);
        EXPECT_THAT(node->getPosition(), IsAt(atQuarter.x, atQuarter.y));
        runSeconds(0.75);
        // Compared exactly, since an action has to end on its target and not merely near it.
        EXPECT_EQ(node->getPosition(), Point(100, 0));
    }
}

TEST_F(ActionTest, EachFadeStartsFromItsOwnValue) {
    // After a fifth of the time, fadeIn has gone from 0 to 51 and fadeOut from 255 to 204, both
    // ignoring the opacity of 100 set below. Only fadeTo starts there: 100 + 0.2 * (200 - 100) =
    // 120.
    const std::pair<Ref<Action>, int> cases[] = {
        {act::fadeIn(1), 51}, {act::fadeOut(1), 204}, {act::fadeTo(1, 200), 120}};
    for (const auto& [action, expected] : cases) {
        node->stopAllActions();
        node->setOpacity(100);
        node->runAction(action);
        runSeconds(0.2);
        EXPECT_NEAR(node->getOpacity(), expected, 1);
    }
}

TEST_F(ActionTest, AnEndlessMemberPlaysButDoesNotHoldUpItsGroup) {
    const auto texture = makeRef<Texture>(Image(20, 10));
    const auto flicker = Animation::create({{texture, {0, 0, 10, 10}}, {texture, {10, 0, 10, 10}}},
                                           0.1f, Animation::kForever);
    // The group ends with its longest finite member, the delay of 0.5 seconds. The animation
    // changes picture every 0.1 seconds, so after 0.35 it shows the right half and after about
    // 0.475 the left half again.
    node->runAction(act::sequence(act::spawn(act::animate(flicker), act::delay(0.5f)), count()));
    runSeconds(0.35);
    EXPECT_EQ(node->getTextureRect().minX(), 10);
    runSeconds(0.125);
    EXPECT_EQ(node->getTextureRect().minX(), 0);
    EXPECT_EQ(calls, 0);
    runFrames();
    EXPECT_EQ(calls, 1);
}

TEST_F(ActionTest, MovingKeepsWhatRunsWhileStoppingByTagOrCleanUpEndsIt) {
    node->runAction(act::tagged(5, act::sequence(act::delay(0.1f), count())));
    node->runAction(act::sequence(act::delay(0.1f), count()));
    node->runAction(act::sequence(act::delay(1), count()));
    node->stopActionByTag(5);
    // Adding a node that already has a parent moves it, and its actions go on. By 0.5 seconds only
    // the untagged short sequence has counted.
    root->addChild(Node::create())->addChild(node);
    runSeconds(0.5);
    EXPECT_EQ(calls, 1);

    // The reference keeps the branch alive while it has no parent. Leaving the stage this way ends
    // the one-second sequence below it, so adding the branch back does not revive it.
    const Ref<Node> branch = node->getParent();
    branch->removeFromParent();
    root->addChild(branch);
    runSeconds(1);
    EXPECT_EQ(calls, 1);
}

TEST_F(ActionTest, TimersAreKeyedFireOnceAFrameAndLeaveActionsAlone) {
    node->schedule("tick", 0.5f, [] { FAIL() << "was replaced"; });
    // The same key replaces the timer above. The interval is shorter than a frame, yet missed
    // ticks are not made up: ten frames give ten calls. The timer also takes itself off from
    // inside its own callback.
    node->schedule("tick", 0.001f, [this] {
        if (++calls == 30) node->unschedule("tick");
    });
    runFrames(10);
    EXPECT_EQ(calls, 10);
    runFrames(50);
    EXPECT_EQ(calls, 30);

    node->scheduleOnce("once", 0.1f, [] { FAIL() << "was stopped"; });
    node->runAction(count());
    node->unscheduleAll();
    {
        // Fires at 1 and 2 seconds and stops when it goes out of scope. With the 30 ticks and the
        // one action that unscheduleAll left alone, the total is 30 + 1 + 200 = 231.
        Timer timer;
        timer.start(1, [this] { calls += 100; });
        runSeconds(2.5);
    }
    runSeconds(2);
    EXPECT_EQ(calls, 231);
}

}  // namespace
}  // namespace emberlyn
