#pragma once

#include <gmock/gmock.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/graphics/Image.h"
#include "engine/scene/Director.h"
#include "engine/widgets/Menu.h"

namespace emberlyn {

class EditBox;
class Sprite;

/// The base of every test that runs frames. It gives the engine a 640 x 1136 stage without a
/// window, a fresh data folder, seeded generators, and a clock that moves only with the frames.
/// The monsters' pictures can be found as if they had been downloaded. A logged warning, or a
/// missing picture, sound or text, fails the test.
///
/// The tests of a program share one process, so whatever a test leaves in the engine's and the
/// game's singletons (the scene, the picture cache, the player, the launch's downloads, the places
/// of the lists) is forgotten after it.
///
/// A helper that cannot do what it is asked reports a failure and throws, which ends the test.
class StageTest : public testing::Test {
public:
    static constexpr float kFrame = 0.025f;
    /// 2026-01-15 12:00:00 in UTC+8.
    static constexpr std::int64_t kStartTime = 1768449600;

    StageTest();
    ~StageTest() override;

    // Time. Each frame first waits for the requests in flight, so an answer takes exactly one.

    void runFrames(int frames = 1);
    void runSeconds(double seconds);
    /// Runs frames until the condition holds; false when `limit` seconds of game time pass first.
    [[nodiscard]] bool runUntil(const std::function<bool()>& condition, double limit = 30);
    /// The same, but the test ends when the time runs out.
    void waitUntil(const std::string& what, const std::function<bool()>& condition,
                   double limit = 30);
    /// Waits for a node of that class to be on stage.
    template <class T>
    T* waitFor(double limit = 30) {
        waitUntil(
            typeName(typeid(T)), [this] { return find<T>() != nullptr; }, limit);
        return find<T>();
    }
    void waitForText(const std::string& part, double limit = 30);
    /// Moves the time of day without running frames.
    void skipClock(std::int64_t seconds);
    /// Switch this off to run frames while a request hangs.
    void setWaitsForNetwork(bool waits) { waitsForNetwork_ = waits; }
    /// Called before every frame, for work on other threads that a frame should wait for.
    std::function<void()> beforeFrame;

    // The stage.

    /// Runs the scene, or a new one around any other node, and returns the node once it is on.
    template <class T>
    T* show(const Ref<T>& node) {
        present(node);
        return node.get();
    }
    Scene* scene() const { return Director::sharedInstance().getRunningScene(); }
    /// Every node of that class in the running scene (or below `root`), in drawing order.
    template <class T>
    std::vector<T*> findAll(Node* root = nullptr) const {
        std::vector<T*> found;
        for (Node* node : allNodes(root)) {
            if (auto* match = dynamic_cast<T*>(node)) found.push_back(match);
        }
        return found;
    }
    /// The topmost of them, or null.
    template <class T>
    T* find(Node* root = nullptr) const {
        const auto found = findAll<T>(root);
        return found.empty() ? nullptr : found.back();
    }
    /// The texts of the labels that are shown and not transparent, without neighbouring repeats.
    std::vector<std::string> shownTexts(Node* root = nullptr) const;
    bool showsText(const std::string& part, Node* root = nullptr) const;
    /// The topmost shown sprite of that picture, or null.
    Sprite* findPicture(const std::string& picture, Node* root = nullptr) const;
    /// The names of the effects played so far, without their extension, as in "sfx_btn".
    std::vector<std::string>& playedSounds();

    // The finger. All of these go through the real touch dispatch.

    void touchDown(Point world, int finger = 0);
    void touchMove(Point world, int finger = 0);
    void touchUp(Point world, int finger = 0);
    /// Down, `hold` seconds (at least a frame), up, and a frame.
    void tap(Point world, double hold = 0);
    /// The same, at the node's centre.
    void tap(const Node* node, double hold = 0);
    /// Down, `steps` moves of a frame each, up, and a frame.
    void drag(Point from, Point to, int steps = 8);
    /// The button that a finger would press at that point (it may be a blocker), or null.
    MenuItem* buttonAt(Point world) const;
    /// The topmost button that a finger can reach now and that shows this caption or, for a name
    /// ending in ".png", this picture. Null when there is none.
    MenuItem* findButton(const std::string& captionOrPicture) const;
    /// Waits until that button can be reached and stands still, then taps it.
    void press(const std::string& captionOrPicture, double limit = 30);
    /// Taps the box, empties it and types.
    void type(EditBox* box, const std::string& text);

    // The eye and the log.

    Image render();
    /// Saves build/<preset>/screenshots/<name>.png and returns its path.
    std::string screenshot(const std::string& name);
    /// Lets warnings and missing resources pass whose line holds this text ("" for all).
    void allowLog(const std::string& part);
    /// Whether any line so far, of any level, holds this text.
    bool logged(const std::string& part) const;

    /// Ends in "/".
    const std::string& dataFolder() const { return dataFolder_; }

protected:
    /// Forgets what the game keeps for the whole launch, as a new process would start without it.
    static void forgetTheGame();
    /// Fails the test, with the texts on screen and a screenshot, and ends it.
    [[noreturn]] void giveUp(const std::string& why);

private:
    struct Records;

    static std::string typeName(const std::type_info& type);
    std::vector<Node*> allNodes(Node* root) const;
    void present(const Ref<Node>& node);

    std::string dataFolder_;
    std::shared_ptr<Records> records_;
    std::int64_t clockStart_ = kStartTime;
    std::int64_t frames_ = 0;
    bool waitsForNetwork_ = true;
};

void PrintTo(Point point, std::ostream* out);
void PrintTo(Size size, std::ostream* out);
void PrintTo(const Rect& rect, std::ostream* out);
void PrintTo(Color color, std::ostream* out);

/// Matches a point within a hundredth of a point.
MATCHER_P2(IsAt, x, y, "") {
    return (arg - Point(x, y)).length() < 0.01f;
}

}  // namespace emberlyn
