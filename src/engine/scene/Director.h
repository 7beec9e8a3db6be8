#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/Scene.h"

namespace emberlyn {

/// Runs the frames: it holds the running scene, moves time on, and maps the design resolution onto
/// the frame (the window's pixels) so that all of it shows.
class Director final {
public:
    static Director& sharedInstance();

    /// The design resolution, or the frame's size until one is set.
    Size getWinSize() const;
    void setDesignResolution(Size size) { designSize_ = size; }
    Size getFrameSize() const { return frameSize_; }
    void setFrameSize(Size size) { frameSize_ = size; }
    /// Pixels for each design point.
    float getViewScale() const;
    /// The design area within the frame, in pixels from its bottom-left corner.
    Rect getViewport() const;
    /// From a pixel counted from the frame's top-left corner.
    Point frameToWorld(Point pixel) const;
    Point worldToFrame(Point world) const;

    /// Null until the first scene has entered.
    Scene* getRunningScene() const { return runningScene_.get(); }
    /// Takes effect at the start of the next frame; the last call wins. Also starts the first one.
    void replaceScene(Ref<Scene> scene);

    float getAnimationInterval() const { return interval_; }
    void setAnimationInterval(float seconds) { interval_ = seconds; }
    /// While paused, frames are drawn but actions, timers and posted functions wait.
    void pause() { paused_ = true; }
    void resume() { paused_ = false; }
    /// While stopped, runFrame does nothing.
    void stopAnimation() { animating_ = false; }
    void startAnimation() { animating_ = true; }

    /// One frame of one interval: the scene change, then actions, timers and posted functions.
    void runFrame();
    void draw(Canvas& canvas);

    /// Runs the function on the main thread in a later frame. Any thread may call this.
    void post(std::function<void()> function);
    /// Keeps the object alive to the end of the frame.
    void keepUntilFrameEnd(Ref<RefCounted> object);

    void addBackKeyHandler(std::function<void()> handler);
    void pressBackKey();

    /// Takes the running scene off the stage and lets go of it.
    void end();

private:
    struct Mailbox;

    Director();
    void changeScene();
    void releaseKept();

    Size designSize_;
    Size frameSize_;
    float interval_ = 1.0f / 60;
    bool paused_ = false;
    bool animating_ = true;
    Ref<Scene> runningScene_;
    Ref<Scene> nextScene_;
    std::vector<Ref<RefCounted>> kept_;
    std::vector<std::function<void()>> backKeyHandlers_;
    std::shared_ptr<Mailbox> mailbox_;
};

/// Short for the director's getWinSize.
Size winSize();

}  // namespace emberlyn
