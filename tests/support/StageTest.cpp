/*
 * Runs the engine for a test with a fixed start time, fixed random seeds and a data folder of its
 * own. Frames advance only when the test asks for them, and each first waits for background work,
 * so that results do not hang on thread speed. Touches go straight to the dispatcher, while the
 * search functions walk the node tree to find texts, pictures and buttons. A wait that fails
 * throws with a picture of the stage. At the end the process-wide objects are reset, and log lines
 * that were not allowed fail the test.
 */
#include "support/StageTest.h"

#include <cxxabi.h>

#include <cstdlib>
#include <filesystem>
#include <mutex>

#include "data/MonsterMasterList.h"
#include "data/UserGameData.h"
#include "engine/base/Clock.h"
#include "engine/base/LaunchMemory.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/graphics/TextureCache.h"
#include "engine/scene/Overlay.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/TouchDispatcher.h"
#include "engine/sdl/SdlCanvas.h"
#include "engine/services/Audio.h"
#include "engine/services/Files.h"
#include "engine/services/HttpClient.h"
#include "engine/widgets/EditBox.h"
#include "engine/widgets/Label.h"
#include "tutorial/GamePlayTutorialManager.h"

namespace emberlyn {

namespace fs = std::filesystem;

/// What the game logged and played.
struct StageTest::Records final : AudioDevice {
    // Guards the log, since lines may come from worker threads as well as from the test's own.
    std::mutex mutex;
    std::vector<std::pair<LogLevel, std::string>> log;
    std::vector<std::string> allowed;
    std::vector<std::string> sounds;

    bool playMusic(const std::string&, bool) override { return true; }
    void stopMusic() override {}
    void setMusicPaused(bool) override {}
    bool playEffect(int, const std::string& path, bool) override {
        // Keeps the bare file name: "sounds/click.ogg" is noted as "click". Repeats stay in the
        // list, in the order played.
        sounds.push_back(fs::path(path).stem());
        return true;
    }
    void stopEffect(int) override {}
    void stopAllEffects() override {}
};

namespace {

bool holds(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// A parent comes before its children, and siblings keep their order. Searches that want the
// topmost match rely on this and take the last one.
void collect(Node* node, std::vector<Node*>& nodes) {
    nodes.push_back(node);
    for (const auto& child : node->getChildren()) collect(child, nodes);
}

Point centreOf(const Node& node) {
    return node.convertToWorldSpace(node.getContentSize().center());
}

}  // namespace

StageTest::StageTest() : records_(std::make_shared<Records>()) {
    // The sink holds its own reference to the records, so it does not depend on the fixture's
    // lifetime.
    setLogSink([records = records_](LogLevel level, const std::string& line) {
        const std::scoped_lock lock(records->mutex);
        records->log.emplace_back(level, line);
    });
    std::string folder = fs::temp_directory_path() / "emberlyn-test-XXXXXX";
    // mkdtemp() replaces the six X in place, after which the string holds the name of the new
    // folder.
    if (!mkdtemp(folder.data()) || !Files::setWritablePath(folder))
        throw std::runtime_error("no data folder");
    dataFolder_ = Files::writablePath();
    Files::setSearchPaths({Files::resourceFolder(), Files::resourceFolder() + "/server/monsters"});

    auto& director = Director::sharedInstance();
    director.setFrameSize({640, 1136});
    director.setDesignResolution({640, 1136});
    director.setAnimationInterval(kFrame);
    Audio::sharedInstance().setDevice(records_);
    Clock::set(kStartTime);
    Random::seed32(1);
    Random::seed48(1);
}

// The director serves the whole process, so a pause or a stopped animation that a test left behind
// is undone here. The log sink goes before the lines are read, which is why the loop takes no
// lock.
StageTest::~StageTest() {
    HttpClient::sharedInstance().shutDown();
    TextureCache::sharedInstance().shutDown();
    Director::sharedInstance().end();
    Director::sharedInstance().resume();
    Director::sharedInstance().startAnimation();
    forgetTheGame();
    Audio::sharedInstance().setDevice(nullptr);
    setLogSink({});

    // A set, so that a line logged in every frame is reported once. Debug lines pass; others need
    // a part given to allowLog().
    std::set<std::string> complaints;
    for (const auto& [level, line] : records_->log) {
        const auto covers = [&](const std::string& part) { return holds(line, part); };
        if (level != LogLevel::Debug && std::ranges::none_of(records_->allowed, covers))
            complaints.insert(line);
    }
    for (const auto& line : complaints) ADD_FAILURE() << "logged: " << line;
    // With an error code, a folder that cannot be removed does not throw out of the destructor.
    std::error_code ignored;
    fs::remove_all(dataFolder_, ignored);
}

// Callers end the director first, so that its scene no longer holds textures when the unused ones
// are removed.
void StageTest::forgetTheGame() {
    TextureCache::sharedInstance().removeUnusedTextures();
    UserGameData::sharedInstance() = {};
    UserGameData::isInitialized = false;
    UserGameData::isDisableTutorial = false;
    GamePlayTutorialManager::sharedInstance().clear();
    MonsterMasterList::sharedList() = {};
    forgetLaunchMemory();
}

// Transfers and textures are finished before the frame, so that it can already deal with their
// results. The network wait can be switched off for tests that look at a request under way. The
// hook follows both waits, and the clock is set before the frame reads it.
void StageTest::runFrames(int frames) {
    for (int i = 0; i < frames; ++i) {
        if (waitsForNetwork_) HttpClient::sharedInstance().waitUntilIdle();
        TextureCache::sharedInstance().waitUntilIdle();
        if (beforeFrame) beforeFrame();
        ++frames_;
        skipClock(0);
        Director::sharedInstance().runFrame();
    }
}

void StageTest::runSeconds(double seconds) {
    // Rounds up to whole frames, but forgives the noise of the division: 30.0001 frames become 30,
    // and 30.5 become 31.
    runFrames(static_cast<int>(std::ceil(seconds / kFrame - 1e-3)));
}

bool StageTest::runUntil(const std::function<bool()>& condition, double limit) {
    // The condition is asked before the first frame, so one that already holds costs no time, and
    // a limit of 0 asks just once.
    for (double waited = 0; !condition(); waited += kFrame) {
        if (waited >= limit) return false;
        runFrames();
    }
    return true;
}

void StageTest::waitUntil(const std::string& what, const std::function<bool()>& condition,
                          double limit) {
    if (!runUntil(condition, limit)) giveUp("waited in vain for " + what);
}

void StageTest::waitForText(const std::string& part, double limit) {
    waitUntil(
        "the text " + part, [&] { return showsText(part); }, limit);
}

// The time is computed anew from the total of frames, not added up: at 60 frames a second, 120
// frames put it 2 seconds after clockStart_. With 0, as runFrames() calls it, only the frames
// count.
void StageTest::skipClock(std::int64_t seconds) {
    clockStart_ += seconds;
    Clock::set(clockStart_ + frames_ / std::lround(1 / kFrame));
}

void StageTest::present(const Ref<Node>& node) {
    if (!node) giveUp("there is no node to show");
    // A node that is a scene itself goes on stage as it is; others are wrapped in a new one.
    auto* ownScene = dynamic_cast<Scene*>(node.get());
    Director::sharedInstance().replaceScene(ownScene ? Ref<Scene>(ownScene)
                                                     : Scene::createWith(node));
    runFrames();
}

// Without a root the overlay's nodes follow those of the scene, so they win where the last match
// counts. With a root the overlay is left out.
std::vector<Node*> StageTest::allNodes(Node* root) const {
    std::vector<Node*> nodes;
    if (root || scene()) collect(root ? root : scene(), nodes);
    if (!root) collect(&stageOverlay(), nodes);
    return nodes;
}

std::vector<std::string> StageTest::shownTexts(Node* root) const {
    std::vector<std::string> texts;
    for (Node* node : allNodes(root)) {
        const auto* label = dynamic_cast<Label*>(node);
        const auto* digits = label ? nullptr : dynamic_cast<LabelAtlas*>(node);
        if ((!label && !digits) || !node->isShown() || node->getOpacity() == 0) continue;
        const std::string& text = label ? label->getString() : digits->getString();
        // Equal texts in a row count once: A, A, B, A gives A, B, A.
        if (!text.empty() && (texts.empty() || texts.back() != text)) texts.push_back(text);
    }
    return texts;
}

bool StageTest::showsText(const std::string& part, Node* root) const {
    return std::ranges::any_of(shownTexts(root),
                               [&](const auto& text) { return holds(text, part); });
}

Sprite* StageTest::findPicture(const std::string& picture, Node* root) const {
    Sprite* topmost = nullptr;
    for (Sprite* sprite : findAll<Sprite>(root)) {
        if (sprite->getPictureName() == picture && sprite->isShown()) topmost = sprite;
    }
    return topmost;
}

std::vector<std::string>& StageTest::playedSounds() {
    return records_->sounds;
}

void StageTest::touchDown(Point world, int finger) {
    TouchDispatcher::sharedInstance().touchBegan(finger, world);
}

void StageTest::touchMove(Point world, int finger) {
    TouchDispatcher::sharedInstance().touchMoved(finger, world);
}

void StageTest::touchUp(Point world, int finger) {
    TouchDispatcher::sharedInstance().touchEnded(finger, world);
}

// Even without a hold the finger stays down for one frame, and another frame after the release
// lets the game react.
void StageTest::tap(Point world, double hold) {
    touchDown(world);
    runSeconds(std::max<double>(hold, kFrame));
    touchUp(world);
    runFrames();
}

void StageTest::tap(const Node* node, double hold) {
    if (!node) giveUp("there is no node to tap");
    tap(centreOf(*node), hold);
}

void StageTest::drag(Point from, Point to, int steps) {
    touchDown(from);
    for (int step = 1; step <= steps; ++step) {
        runFrames();
        // From 0 to 100 in 4 steps the finger reaches 25, 50, 75 and 100, so it is lifted where
        // the last move ended.
        touchMove(from + (to - from) * static_cast<float>(step) / static_cast<float>(steps));
    }
    touchUp(to);
    runFrames();
}

// Asks the menus in the dispatcher's order and returns the first item found there. Disabled menus
// and layers that are no menus are passed over, and a point outside the window has no button.
MenuItem* StageTest::buttonAt(Point world) const {
    if (!Rect({}, winSize()).contains(world)) return nullptr;
    for (Layer* layer : TouchDispatcher::sharedInstance().receivers()) {
        const auto* menu = dynamic_cast<Menu*>(layer);
        if (MenuItem* item = menu && menu->isEnabled() ? menu->itemAt(world) : nullptr) return item;
    }
    return nullptr;
}

// A name ending in ".png" is looked up as a picture, others must equal a whole text of the item. A
// touch at its centre must also reach the item, which rules out buttons that are covered or off
// the stage.
MenuItem* StageTest::findButton(const std::string& captionOrPicture) const {
    MenuItem* topmost = nullptr;
    for (MenuItem* item : findAll<MenuItem>()) {
        const bool matches = captionOrPicture.ends_with(".png")
                                 ? findPicture(captionOrPicture, item) != nullptr
                                 : std::ranges::count(shownTexts(item), captionOrPicture) > 0;
        if (matches && buttonAt(centreOf(*item)) == item) topmost = item;
    }
    return topmost;
}

void StageTest::press(const std::string& captionOrPicture, double limit) {
    // A button that floats or pulses counts as standing still; one that slides in does not.
    constexpr float kStill = 3;
    std::optional<Point> place;
    waitUntil(
        "the button " + captionOrPicture,
        [&] {
            // `place` carries the centre from one check to the next. The first check can therefore
            // never succeed, and a button that disappears starts the comparison over.
            const MenuItem* item = findButton(captionOrPicture);
            const auto before =
                std::exchange(place, item ? std::optional(centreOf(*item)) : std::nullopt);
            return before && place && (*place - *before).length() < kStill;
        },
        limit);
    tap(*place);
}

// Focus comes from a real tap, so a covered box is noticed. The old text is deleted first, as
// insertText() would otherwise add to it.
void StageTest::type(EditBox* box, const std::string& text) {
    tap(box);
    if (EditBox::focused() != box) giveUp("the edit box did not take the tap");
    while (!box->getText().empty()) box->deleteBackward();
    box->insertText(text);
}

Image StageTest::render() {
    return SdlCanvas::capture();
}

std::string StageTest::screenshot(const std::string& name) {
    const fs::path path =
        fs::path(Files::resourceFolder()).parent_path() / "screenshots" / (name + ".png");
    // The name may contain a folder, as in "failed/" followed by a test's name, so the parent is
    // created each time.
    fs::create_directories(path.parent_path());
    EXPECT_TRUE(render().savePng(path)) << path;
    return path;
}

void StageTest::allowLog(const std::string& part) {
    records_->allowed.push_back(part);
}

bool StageTest::logged(const std::string& part) const {
    const std::scoped_lock lock(records_->mutex);
    return std::ranges::any_of(records_->log,
                               [&](const auto& entry) { return holds(entry.second, part); });
}

// Always leaves by an exception, so callers can use what they have just checked without a further
// test.
void StageTest::giveUp(const std::string& why) {
    std::string report = why + "\non screen:";
    for (const auto& text : shownTexts()) report += " [" + text + "]";
    const auto* test = testing::UnitTest::GetInstance()->current_test_info();
    throw std::runtime_error(report + "\nsee " +
                             screenshot(std::string("failed/") + (test ? test->name() : "stage")));
}

// __cxa_demangle() allocates its result with malloc(), hence std::free as the deleter. It gives
// null on failure, and the raw name is used instead.
std::string StageTest::typeName(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
    return name ? name.get() : type.name();
}

// GoogleTest finds this and the overloads below through the argument's namespace, so they must
// stay in that of the types they print.
void PrintTo(Point point, std::ostream* out) {
    *out << fmt::format("({}, {})", point.x, point.y);
}

void PrintTo(Size size, std::ostream* out) {
    *out << fmt::format("{} x {}", size.width, size.height);
}

void PrintTo(const Rect& rect, std::ostream* out) {
    *out << fmt::format("{} x {} at ({}, {})", rect.size.width, rect.size.height, rect.minX(),
                        rect.minY());
}

void PrintTo(Color color, std::ostream* out) {
    *out << fmt::format("rgb({}, {}, {})", color.r, color.g, color.b);
}

}  // namespace emberlyn
