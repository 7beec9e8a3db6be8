#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/actions/Timer.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/base/Tag.h"

namespace emberlyn {

class Canvas;

/// An element of the scene graph. It owns its children, and runs actions and timers while it is on
/// stage. A plain node has size 0 and its anchor at (0, 0).
///
/// A subclass has a static `create` that returns `createNode<Mine>(args...)`, and a public,
/// non-virtual `bool init(args...)` that first calls its base's.
class Node : public RefCounted {
public:
    static Ref<Node> create() { return createNode<Node>(); }
    Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    ~Node() override;
    bool init() { return true; }

    // Placement. The position is where the anchor, a fraction of the size, lies in the parent.

    Point getPosition() const { return position_; }
    float getPositionX() const { return position_.x; }
    float getPositionY() const { return position_.y; }
    void setPosition(Point position) { position_ = position; }
    void setPosition(float x, float y) { position_ = {x, y}; }
    void setPositionX(float x) { position_.x = x; }
    void setPositionY(float y) { position_.y = y; }
    void setAnchorPoint(Point anchor) { anchor_ = anchor; }
    /// When set, the position is the bottom-left corner, and the anchor only the centre of scaling
    /// and rotation. Layers and menus start so.
    void setIgnoreAnchorForPosition(bool ignore) { ignoresAnchor_ = ignore; }
    /// The size before scaling.
    Size getContentSize() const { return size_; }
    float getWidth() const { return size_.width; }
    float getHeight() const { return size_.height; }
    void setContentSize(Size size) { size_ = size; }
    float getScale() const { return scaleX_; }
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }
    void setScale(float scale) { scaleX_ = scaleY_ = scale; }
    void setScaleX(float scale) { scaleX_ = scale; }
    void setScaleY(float scale) { scaleY_ = scale; }
    /// Degrees, clockwise.
    float getRotation() const { return rotation_; }
    void setRotation(float degrees) { rotation_ = degrees; }

    Transform nodeToParentTransform() const;
    Transform nodeToWorldTransform() const;
    /// From this node's own space, whose origin is its bottom-left corner.
    Point convertToWorldSpace(Point local) const;
    Point convertToNodeSpace(Point world) const;
    /// Where the node's position lies in the world.
    Point getWorldPosition() const;
    /// In the parent's space, with scale and rotation.
    Rect getBoundingBox() const;
    Rect getWorldBoundingBox() const;

    // Looks. Colour and opacity do not pass to children.

    bool isVisible() const { return visible_; }
    void setVisible(bool visible) { visible_ = visible; }
    /// Whether this node and all its ancestors are visible.
    bool isShown() const;
    /// Whether a scroll view among the ancestors cuts the point off.
    bool isClippedAt(Point world) const;
    int getOpacity() const { return opacity_; }
    /// From 0 to 255.
    virtual void setOpacity(int opacity);
    Color getColor() const { return color_; }
    virtual void setColor(Color color) { color_ = color; }

    // The tree.

    int getTag() const { return tag_; }
    template <class Enum>
    Enum getTagAs() const {
        return static_cast<Enum>(tag_);
    }
    bool hasTag(Tag tag) const { return tag_ == tag.value; }
    void setTag(Tag tag) { tag_ = tag.value; }
    int getZOrder() const { return z_; }
    /// The node becomes the latest arrival among its siblings of that z.
    void setZOrder(int z);

    Node* getParent() const { return parent_; }
    /// The nearest ancestor of that class, or null.
    template <class T>
    T* findAncestor() const {
        for (Node* node = parent_; node; node = node->parent_) {
            if (auto* match = dynamic_cast<T*>(node)) return match;
        }
        return nullptr;
    }
    /// In drawing order: by z, then by arrival. Loop over a copy when adding or removing.
    const std::vector<Ref<Node>>& getChildren() const { return children_; }
    Node* getFirstChild() const { return children_.empty() ? nullptr : children_.front().get(); }
    Node* getLastChild() const { return children_.empty() ? nullptr : children_.back().get(); }
    /// The first direct child with the tag; null when there is none or it is of another class.
    template <class T = Node>
    T* getChildByTag(Tag tag) const {
        return dynamic_cast<T*>(findChild(tag));
    }

    /// Takes a Ref or a pointer and returns the child as a plain pointer. No node is harmless. A
    /// node that has a parent moves, keeping its actions and timers. Without `z` or `tag` the
    /// child keeps its own.
    template <class Pointer>
    auto* addChild(const Pointer& child) {
        auto* node = std::to_address(child);
        attach(node);
        return node;
    }
    template <class Pointer>
    auto* addChild(const Pointer& child, int z) {
        if (child) child->Node::setZOrder(z);
        return addChild(child);
    }
    template <class Pointer>
    auto* addChild(const Pointer& child, int z, Tag tag) {
        if (child) child->Node::setTag(tag);
        return addChild(child, z);
    }

    /// A removed node stays alive to the end of the frame. Clean-up stops the actions and timers
    /// of the node and of everything in it.
    void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(Tag tag, bool cleanup = true);
    void removeAllChildren(bool cleanup = true);
    void removeFromParent(bool cleanup = true);
    void cleanup();

    // The stage. An override calls its base's, which passes the event on to the children.

    bool isRunning() const { return running_; }
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExit();

    // Actions and timers first run in the next frame, and wait while off stage or paused.

    /// Runs a copy of the action; no action is harmless.
    void runAction(const Ref<Action>& action);
    void stopAllActions();
    /// Stops the first running action with the tag.
    void stopActionByTag(Tag tag);
    bool hasActionWithTag(Tag tag) const;
    int numberOfRunningActions() const { return static_cast<int>(actions_.size()); }

    /// Calls back every `interval` seconds (0: every frame), replacing the timer with that key.
    void schedule(std::string_view key, float interval, TimerCallback callback);
    void scheduleOnce(std::string_view key, float delay, TimerCallback callback);
    void unschedule(std::string_view key);
    /// Leaves the actions running.
    void unscheduleAll();

    /// Holds this node's own actions and timers, not its children's.
    void pause() { paused_ = true; }
    void resume() { paused_ = false; }

    /// Draws the node and everything in it.
    void visit(Canvas& canvas, const Transform& parentToWorld);

protected:
    /// Draws the node itself, between its children of negative z and the others.
    virtual void draw(Canvas& canvas, const Transform& toWorld);
    /// Cuts off whatever lies outside the node's content size.
    void setClipsChildren(bool clips) { clips_ = clips; }

private:
    friend class Director;
    friend class Scheduler;

    struct RunningAction {
        Ref<Action> action;
        double elapsed = 0;
        long long bornInFrame = 0;
        bool started = false;
    };

    Node* findChild(Tag tag) const;
    void attach(Node* child);
    void insertInOrder(Ref<Node> child);
    void enterStage();
    void finishEntering();
    void exitStage();
    void addTimer(std::string_view key, float interval, bool repeats, TimerCallback callback);
    void advanceActions(float seconds);
    void advanceTimers(float seconds);
    bool isAwake() const { return running_ && !paused_; }

    Point position_;
    Point anchor_;
    Size size_;
    float scaleX_ = 1;
    float scaleY_ = 1;
    float rotation_ = 0;
    Color color_;
    int opacity_ = 255;
    int tag_ = kNoTag;
    int z_ = 0;
    bool ignoresAnchor_ = false;
    bool visible_ = true;
    bool clips_ = false;
    bool running_ = false;
    bool finishedEntering_ = false;
    bool paused_ = false;
    bool knownToScheduler_ = false;
    Node* parent_ = nullptr;
    std::vector<Ref<Node>> children_;
    std::vector<std::shared_ptr<RunningAction>> actions_;
    std::vector<std::shared_ptr<TimerState>> timers_;
};

}  // namespace emberlyn
