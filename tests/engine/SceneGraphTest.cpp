/*
 * Checks the order of the scene graph's events and the arithmetic of its coordinates. Witness
 * nodes write a line to a shared list when they enter, exit or die, and the tests compare the
 * whole list, so an extra, missing or misplaced event fails. Scene changes and releases take
 * effect while frames run, which is why the list is often read both before and after a frame.
 */
#include "engine/actions/Actions.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "engine/services/NotificationCenter.h"
#include "support/StageTest.h"

namespace emberlyn {
namespace {

using testing::ElementsAre;
using Events = std::vector<std::string>;

/// Writes down what happens to it.
class Witness final : public Scene {
public:
    // Holds the list by reference, so the list has to outlive the node.
    Witness(Events& events, std::string name) : events_(events), name_(std::move(name)) {}
    ~Witness() override { note("dies"); }

    // Writes its line and runs the hook before the base class does its part, so a child added by
    // the hook is there before the parent has finished entering.
    void onEnter() override {
        note("enters");
        if (whileEntering) whileEntering();
        Node::onEnter();
    }
    void onEnterTransitionDidFinish() override {
        note("is on");
        Node::onEnterTransitionDidFinish();
    }
    void onExit() override {
        note("exits");
        Node::onExit();
    }

    std::function<void()> whileEntering;

private:
    void note(const char* event) { events_.push_back(name_ + " " + event); }

    Events& events_;
    std::string name_;
};

// The events outlive the stage, whose nodes still write to them as they go.
struct Diary {
    Events events;
};

// Diary comes first among the bases, so it is destroyed last.
class SceneGraph : public Diary, public StageTest {
protected:
    Ref<Witness> witness(const std::string& name) { return makeRef<Witness>(events, name); }
};

TEST_F(SceneGraph, ChildrenAreOrderedByZThenArrivalAndFoundByTheirFirstTag) {
    const auto parent = Node::create();
    Node* front = parent->addChild(Node::create(), 1, 7);
    Node* early = parent->addChild(Node::create(), 0, 7);
    Node* late = parent->addChild(Node::create());
    Node* behind = parent->addChild(Node::create(), -1);
    // A null child is ignored and leaves no gap in the list below.
    parent->addChild(Ref<Sprite>(), 3, 3);

    EXPECT_THAT(parent->getChildren(), ElementsAre(behind, early, late, front));
    // The front node has the same tag and arrived earlier, but the search follows the sorted
    // order. The typed lookup below gives null because the first match is not a Sprite.
    EXPECT_EQ(parent->getChildByTag(7), early);
    EXPECT_EQ(parent->getChildByTag<Sprite>(7), nullptr);
    // Moving to an occupied level places the node after those already there, as if it had just
    // arrived.
    early->setZOrder(1);
    EXPECT_EQ(parent->getLastChild(), early);
}

TEST_F(SceneGraph, PlacesByAnchorTurnsClockwiseAndLayersGoByTheirCorner) {
    const auto layer = Layer::create();
    layer->setPosition(10, 20);
    Node* node = layer->addChild(Node::create());
    node->setContentSize({100, 40});
    node->setAnchorPoint({0.5, 0.5});
    node->setPosition(200, 300);
    node->setScale(2);
    node->setRotation(90);

    // The point lies 50 to the right of the anchor. Doubled, that is 100, and a clockwise quarter
    // turn makes it 100 downwards: (200, 300) becomes (200, 200). The layer adds (10, 20) from its
    // corner.
    EXPECT_THAT(node->convertToWorldSpace({100, 20}), IsAt(210, 220));
    EXPECT_THAT(node->convertToNodeSpace({210, 220}), IsAt(100, 20));
    EXPECT_EQ(node->getContentSize(), Size(100, 40));
}

TEST_F(SceneGraph, TheLastSceneAskedForEntersNextFrameAfterTheOldOneIsGone) {
    Director::sharedInstance().replaceScene(witness("old"));
    runFrames();
    events.clear();
    Director::sharedInstance().replaceScene(witness("loser"));
    Director::sharedInstance().replaceScene(witness("new"));
    // Asking changes nothing at once. The scene that lost is released in the frame too, without
    // having entered or exited.
    EXPECT_THAT(events, ElementsAre());
    runFrames();
    EXPECT_THAT(events,
                ElementsAre("old exits", "old dies", "loser dies", "new enters", "new is on"));
}

TEST_F(SceneGraph, AChildAddedWhileItsParentEntersHearsEachEventOnce) {
    const auto parent = witness("parent");
    parent->whileEntering = [&] { parent->addChild(witness("child")); };
    show(parent);
    // The parent writes its line before passing the event on, so the child coming first means it
    // was told earlier, and it must not be told again.
    EXPECT_THAT(events,
                ElementsAre("parent enters", "child enters", "child is on", "parent is on"));
}

TEST_F(SceneGraph, ARemovedNodeLivesToTheFramesEndAndADeadParentIsForgotten) {
    Node* node = show(Node::create())->addChild(witness("node"));
    const Ref<Node> orphan = node->addChild(Node::create());
    const WeakRef<Node> weak = node;
    events.clear();
    // The instant step after the removal still runs in the same frame, but the timed one would
    // need another frame and is dropped with the node.
    node->runAction(act::sequence(act::removeSelf(),
                                  act::call([&] { events.push_back("instant"); }),
                                  act::after(0.001f, [&] { events.push_back("timed"); })));
    runFrames(2);
    EXPECT_THAT(events, ElementsAre("node exits", "instant", "node dies"));
    EXPECT_FALSE(weak);
    // The reference keeps the child alive past its parent, whose death has to clear the link.
    EXPECT_EQ(orphan->getParent(), nullptr);
}

TEST_F(SceneGraph, TheDesignAreaIsFittedWholeIntoTheFrame) {
    auto& director = Director::sharedInstance();
    director.setFrameSize({1000, 568});
    // The design area is 640 by 1136. The height allows a scale of 568 / 1136 = 0.5, so the width
    // is 320 and (1000 - 320) / 2 = 340 stays free on either side. Frame coordinates count down
    // from the top.
    EXPECT_EQ(director.getViewport(), Rect(340, 0, 320, 568));
    EXPECT_THAT(director.frameToWorld({340, 0}), IsAt(0, 1136));
    EXPECT_THAT(director.worldToFrame({640, 0}), IsAt(660, 568));
}

TEST_F(SceneGraph, NotificationsAreOrderedReentrantAndSkipWhoeverLeft) {
    auto& center = NotificationCenter::sharedInstance();
    Subscription first, second, third;
    first = center.subscribe("ping", [&](const Value& payload) {
        events.push_back("first " + payload.asString());
        // Drops its own subscription while it is running and then posts again, so the center has
        // to keep the handler alive until it returns. The inner post reaches the second listener
        // alone, and the outer one then goes on to it and skips the third.
        first.reset();
        third.reset();
        center.post("ping", "inner");
    });
    second = center.subscribe(
        "ping", [&](const Value& payload) { events.push_back("second " + payload.asString()); });
    third = center.subscribe("ping", [&] { events.push_back("third"); });
    center.post("ping", "outer");
    EXPECT_THAT(events, ElementsAre("first outer", "second inner", "second outer"));
}

}  // namespace
}  // namespace emberlyn
