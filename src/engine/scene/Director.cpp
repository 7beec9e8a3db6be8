/*
 * Drives the game frame by frame. A frame switches to the waiting scene, advances the scheduler by
 * one interval, runs the functions posted before it, then lets go of the objects kept alive
 * meanwhile. Drawing is a separate call that visits the running scene and then the overlay. The
 * mailbox has a lock because other threads post to it; the rest of the state has none and belongs
 * to the main thread.
 */
#include "engine/scene/Director.h"

#include <algorithm>
#include <mutex>

#include "engine/actions/Scheduler.h"
#include "engine/base/Immortal.h"
#include "engine/scene/Overlay.h"

namespace emberlyn {

struct Director::Mailbox {
    std::mutex mutex;
    std::vector<std::function<void()>> functions;

    std::vector<std::function<void()>> takeAll() {
        const std::scoped_lock lock(mutex);
        // The lock covers just the swap, so the functions run without it and may themselves call
        // post.
        return std::exchange(functions, {});
    }
};

Director::Director() : mailbox_(std::make_shared<Mailbox>()) {}

Director& Director::sharedInstance() {
    static auto* const instance = new Director;
    return *instance;
}

Size Director::getWinSize() const {
    return designSize_ == Size() ? frameSize_ : designSize_;
}

float Director::getViewScale() const {
    if (designSize_ == Size() || frameSize_.width <= 0 || frameSize_.height <= 0) return 1;
    // The smaller ratio lets the whole design area fit: 480x320 in a 960x720 frame gives min(2,
    // 2.25) = 2, so the viewport is 960x640 with its origin at (0, 40).
    return std::min(frameSize_.width / designSize_.width, frameSize_.height / designSize_.height);
}

Rect Director::getViewport() const {
    const Size size = getWinSize() * getViewScale();
    return {frameSize_.center() - size.center(), size};
}

Point Director::frameToWorld(Point pixel) const {
    return (Point(pixel.x, frameSize_.height - pixel.y) - getViewport().origin) / getViewScale();
}

Point Director::worldToFrame(Point world) const {
    const Point pixel = world * getViewScale() + getViewport().origin;
    return {pixel.x, frameSize_.height - pixel.y};
}

void Director::replaceScene(Ref<Scene> scene) {
    if (!scene) return;
    // The scene that loses may be the one whose code is asking.
    if (nextScene_) keepUntilFrameEnd(nextScene_);
    nextScene_ = std::move(scene);
}

void Director::changeScene() {
    // Emptied before any handler runs, so a scene requested while the old one exits waits for the
    // next frame instead of being lost.
    const Ref<Scene> next = std::exchange(nextScene_, nullptr);
    if (next == runningScene_) return;
    if (runningScene_) {
        runningScene_->exitStage();
        runningScene_->cleanup();
    }
    // The old scene is destroyed before the new one enters.
    runningScene_ = next;
    releaseKept();
    if (!next) return;
    next->enterStage();
    next->finishEntering();
}

void Director::runFrame() {
    if (!animating_) return;
    // Has an effect when the overlay is off stage; otherwise the node's running flag makes it a
    // no-op.
    stageOverlay().enterStage();
    if (nextScene_) changeScene();
    if (!paused_) {
        // Taken first, so that whatever this frame sets off is answered in a later one.
        const auto posted = mailbox_->takeAll();
        Scheduler::sharedInstance().advance(interval_);
        for (const auto& function : posted) function();
    }
    releaseKept();
}

void Director::draw(Canvas& canvas) {
    if (runningScene_) runningScene_->visit(canvas, {});
    stageOverlay().visit(canvas, {});
}

void Director::post(std::function<void()> function) {
    const std::scoped_lock lock(mailbox_->mutex);
    mailbox_->functions.push_back(std::move(function));
}

void Director::keepUntilFrameEnd(Ref<RefCounted> object) {
    kept_.push_back(std::move(object));
}

void Director::releaseKept() {
    // A destructor may remove further nodes.
    while (!kept_.empty()) std::exchange(kept_, {});
}

void Director::addBackKeyHandler(std::function<void()> handler) {
    backKeyHandlers_.push_back(std::move(handler));
}

void Director::pressBackKey() {
    // Handlers run from a copy, since one may add another or call end, which clears the list.
    for (const auto& handler : std::vector(backKeyHandlers_)) handler();
}

void Director::end() {
    nextScene_.reset();
    // With no next scene, this takes the running one off stage and stops there.
    changeScene();
    stageOverlay().removeAllChildren();
    backKeyHandlers_.clear();
    mailbox_->takeAll();
    releaseKept();
}

Node& stageOverlay() {
    auto& overlay = immortal<Ref<Node>>();
    if (!overlay) overlay = Node::create();
    return *overlay;
}

Size winSize() {
    return Director::sharedInstance().getWinSize();
}

}  // namespace emberlyn
