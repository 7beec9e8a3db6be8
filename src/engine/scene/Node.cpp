/*
 * Implements the scene graph: placement, ordered children, stage events, and each node's actions
 * and timers. Attaching a child to a running node sends it the enter events, and removal sends
 * exit before the link is cut. Running an action or adding a timer registers the node with the
 * scheduler. Handlers and callbacks may change the tree or the lists at any point, so loops that
 * call them walk copies and check the live state again.
 */
#include "engine/scene/Node.h"

#include <algorithm>

#include "engine/actions/Scheduler.h"
#include "engine/graphics/Canvas.h"
#include "engine/scene/Director.h"

namespace emberlyn {

Node::Node() = default;

Node::~Node() {
    // Others may still hold a child, and its plain parent pointer would dangle.
    for (const auto& child : children_) child->parent_ = nullptr;
}

Transform Node::nodeToParentTransform() const {
    const float cosine = rotation_ == 0 ? 1 : std::cos(toRadians(rotation_));
    const float sine = rotation_ == 0 ? 0 : -std::sin(toRadians(rotation_));
    Transform transform{cosine * scaleX_, sine * scaleX_, -sine * scaleY_, cosine * scaleY_};
    const Point anchor(anchor_.x * size_.width, anchor_.y * size_.height);
    const Point origin =
        position_ + ((ignoresAnchor_ ? anchor : Point()) - transform.apply(anchor));
    transform.tx = origin.x;
    transform.ty = origin.y;
    return transform;
}

Transform Node::nodeToWorldTransform() const {
    return parent_ ? parent_->nodeToWorldTransform() * nodeToParentTransform()
                   : nodeToParentTransform();
}

Point Node::convertToWorldSpace(Point local) const {
    return nodeToWorldTransform().apply(local);
}

Point Node::convertToNodeSpace(Point world) const {
    return nodeToWorldTransform().inverse().apply(world);
}

Point Node::getWorldPosition() const {
    return parent_ ? parent_->convertToWorldSpace(position_) : position_;
}

Rect Node::getBoundingBox() const {
    return nodeToParentTransform().apply(Rect({}, size_));
}

Rect Node::getWorldBoundingBox() const {
    return nodeToWorldTransform().apply(Rect({}, size_));
}

bool Node::isShown() const {
    return visible_ && (!parent_ || parent_->isShown());
}

bool Node::isClippedAt(Point world) const {
    // Starts at the parent, because a node's own clipping does not count against itself.
    for (const Node* node = parent_; node; node = node->parent_) {
        if (node->clips_ && !node->getWorldBoundingBox().contains(world)) return true;
    }
    return false;
}

void Node::setOpacity(int opacity) {
    opacity_ = std::clamp(opacity, 0, 255);
}

void Node::setZOrder(int z) {
    z_ = z;
    if (!parent_) return;
    // The parent's list may hold the last reference, so this one keeps the node alive between
    // erase and insert.
    Ref<Node> self = this;
    std::erase(parent_->children_, self);
    parent_->insertInOrder(std::move(self));
}

Node* Node::findChild(Tag tag) const {
    const auto found = std::ranges::find(children_, tag.value, &Node::tag_);
    return found == children_.end() ? nullptr : found->get();
}

void Node::insertInOrder(Ref<Node> child) {
    // The upper bound puts the child after its equals: z 1 into 0, 1, 1, 2 goes just before the 2.
    const auto place = std::ranges::upper_bound(children_, child->z_, {}, &Node::z_);
    children_.insert(place, std::move(child));
}

void Node::attach(Node* child) {
    if (!child) return;
    const Ref<Node> held = child;
    // Leaves the old parent without clean-up, so actions and timers survive the move; held keeps
    // the child alive meanwhile.
    child->removeFromParent(false);
    child->parent_ = this;
    insertInOrder(held);
    if (!running_) return;
    child->enterStage();
    child->finishEntering();
}

void Node::removeChild(Node* child, bool cleanup) {
    if (!child || child->parent_ != this) return;
    // The child's own code may be what asked for the removal, so it must outlive this call.
    Director::sharedInstance().keepUntilFrameEnd(child);
    child->exitStage();
    if (cleanup) child->cleanup();
    // An exit handler may already have removed the child or moved it to another parent, whose link
    // must stay intact.
    if (child->parent_ != this) return;
    child->parent_ = nullptr;
    std::erase(children_, child);
}

void Node::removeChildByTag(Tag tag, bool cleanup) {
    removeChild(findChild(tag), cleanup);
}

void Node::removeAllChildren(bool cleanup) {
    for (const auto& child : std::vector(children_)) removeChild(child, cleanup);
}

void Node::removeFromParent(bool cleanup) {
    if (parent_) parent_->removeChild(this, cleanup);
}

void Node::cleanup() {
    stopAllActions();
    unscheduleAll();
    for (const auto& child : std::vector(children_)) child->cleanup();
}

// A handler may add and remove nodes while an event spreads; the flags keep each event to once.

void Node::enterStage() {
    if (!std::exchange(running_, true)) onEnter();
}

void Node::finishEntering() {
    if (running_ && !std::exchange(finishedEntering_, true)) onEnterTransitionDidFinish();
}

void Node::exitStage() {
    // Reset so that the next entry can report its finish again.
    finishedEntering_ = false;
    if (std::exchange(running_, false)) onExit();
}

void Node::onEnter() {
    for (const auto& child : std::vector(children_)) {
        // An earlier child's handler may have removed this child or taken the parent off stage.
        if (running_ && child->parent_ == this) child->enterStage();
    }
}

void Node::onEnterTransitionDidFinish() {
    for (const auto& child : std::vector(children_)) child->finishEntering();
}

void Node::onExit() {
    for (const auto& child : std::vector(children_)) {
        if (child->parent_ == this) child->exitStage();
    }
}

void Node::runAction(const Ref<Action>& action) {
    if (!action) return;
    auto& scheduler = Scheduler::sharedInstance();
    // The clone gives each run its own action state, and the frame stamp holds it back until a
    // later frame.
    actions_.push_back(std::make_shared<RunningAction>(
        RunningAction{.action = action->clone(), .bornInFrame = scheduler.frame()}));
    scheduler.add(*this);
}

void Node::stopAllActions() {
    for (const auto& running : std::exchange(actions_, {})) running->action->stop();
}

void Node::stopActionByTag(Tag tag) {
    const auto found = std::ranges::find_if(
        actions_, [&](const auto& running) { return running->action->getTag() == tag.value; });
    if (found == actions_.end()) return;
    const auto running = *found;
    actions_.erase(found);
    running->action->stop();
}

bool Node::hasActionWithTag(Tag tag) const {
    return std::ranges::any_of(
        actions_, [&](const auto& running) { return running->action->getTag() == tag.value; });
}

void Node::advanceActions(float seconds) {
    const long long frame = Scheduler::sharedInstance().frame();
    for (const auto& running : std::vector(actions_)) {
        if (!isAwake()) return;
        // The loop walks a copy, so an action stopped by an earlier one has to be looked up in the
        // live list.
        const bool wasStopped = std::ranges::find(actions_, running) == actions_.end();
        if (wasStopped || running->bornInFrame == frame) continue;

        Action& action = *running->action;
        if (!std::exchange(running->started, true)) action.start(*this, nullptr);
        running->elapsed += seconds;
        // Summed frame times can fall slightly short of the duration; the tolerance avoids an
        // extra frame.
        if (action.isEndless() || running->elapsed + kTimeTolerance < action.getDuration()) {
            action.seek(running->elapsed);
        } else {
            // The action is still listed while it finishes, so hasActionWithTag finds it until the
            // erase below.
            action.finish();
            std::erase(actions_, running);
        }
    }
}

void Node::schedule(std::string_view key, float interval, TimerCallback callback) {
    addTimer(key, interval, true, std::move(callback));
}

void Node::scheduleOnce(std::string_view key, float delay, TimerCallback callback) {
    addTimer(key, delay, false, std::move(callback));
}

void Node::addTimer(std::string_view key, float interval, bool repeats, TimerCallback callback) {
    auto timer = TimerState::create(interval, repeats, std::move(callback));
    timer->key = key;
    // Replacing the old timer keeps each key unique, which lets unschedule stop at the first
    // match.
    unschedule(key);
    timers_.push_back(std::move(timer));
    Scheduler::sharedInstance().add(*this);
}

void Node::unschedule(std::string_view key) {
    const auto found = std::ranges::find(timers_, key, &TimerState::key);
    if (found == timers_.end()) return;
    const auto timer = *found;
    // Marks the timer for whoever still holds it, such as the copy that advanceTimers walks.
    timer->cancelled = true;
    timers_.erase(found);
}

void Node::unscheduleAll() {
    for (const auto& timer : std::exchange(timers_, {})) timer->cancelled = true;
}

void Node::advanceTimers(float seconds) {
    for (const auto& timer : std::vector(timers_)) {
        if (!isAwake() || !timer->advance(seconds)) continue;
        // Removed before it fires, so the callback can schedule the same key again without losing
        // the new timer.
        if (!timer->repeats) unschedule(timer->key);
        timer->fire();
    }
}

void Node::visit(Canvas& canvas, const Transform& parentToWorld) {
    if (!visible_) return;
    const Transform toWorld = parentToWorld * nodeToParentTransform();
    const auto outerClip = canvas.getClip();
    if (clips_) {
        const Rect own = toWorld.apply(Rect({}, size_));
        // Nested clips can only shrink the visible area; the outer clip is put back after the
        // children.
        canvas.setClip(outerClip ? outerClip->intersection(own) : own);
    }

    auto child = children_.begin();
    // Children are sorted by z, so with -1, 0 and 2 this draws the first, then the node itself,
    // then the other two.
    for (; child != children_.end() && (*child)->z_ < 0; ++child) (*child)->visit(canvas, toWorld);
    // Opacity 0 skips just the node's own drawing; its children still appear.
    if (opacity_ > 0) draw(canvas, toWorld);
    for (; child != children_.end(); ++child) (*child)->visit(canvas, toWorld);

    if (clips_) canvas.setClip(outerClip);
}

void Node::draw(Canvas&, const Transform&) {}

}  // namespace emberlyn
