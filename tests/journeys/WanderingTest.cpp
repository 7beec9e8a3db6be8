// A seeded player that taps and drags at random through the whole game, while the server's answers
// are at random cut off, emptied, mistyped, refused or held back for a while. A failure names its
// seed; EMBERLYN_SEED=n plays that one again.

#include <fmt/ranges.h>

#include <array>
#include <random>

#include "app/GameApplication.h"
#include "battle_scene/GameScene.h"
#include "engine/base/Random.h"
#include "engine/services/HttpClient.h"
#include "engine/widgets/EditBox.h"
#include "engine/widgets/TableView.h"
#include "support/BattleFixture.h"
#include "support/GameTest.h"
#include "tutorial/GamePlayTutorialManager.h"
#include "ui/AppUpdatePopup.h"

namespace emberlyn {
namespace {

constexpr int kMoves = 1500;
/// A screen that this many moves do not leave has no way on.
constexpr int kPatience = 900;
/// The journey may end on a screen that it reached this many moves before.
constexpr int kSettled = 100;
constexpr int kBreakages = static_cast<int>(local_server::Breakage::Mistyped) + 1;

class Wandering : public GameTest, public testing::WithParamInterface<int> {
protected:
    int below(std::size_t bound) { return static_cast<int>(dice() % bound); }
    Point anywhere() { return {below(640), below(1136)}; }

    /// One journey in six starts on a new device, with the terms, the download and the sign-up.
    void prepareAccount() {
        if (below(6) == 0) return;
        const auto account =
            server().createAccount({.tutorialProgress = below(4) == 0 ? 1 + below(5) : 0});
        server().setWallet(account.playerId,
                           {.gems = below(12), .gold = below(50'000), .friendPoints = below(5000)});
        for (int count = below(20); count > 0; --count)
            server().giveMonster(account.playerId, 1 + below(60), 1 + below(30));
        rememberAccount(account);
    }

    /// Spoils about every sixth answer, and holds back about every eighth for a while: mostly
    /// a moment, sometimes long enough for the player to go on and for the next request to wait.
    void sabotage() {
        HttpClient& client = HttpClient::sharedInstance();
        const bool busy = !client.isIdle();
        if (!std::exchange(wasBusy, busy) && busy) {
            const int roll = below(48);
            if (roll < kBreakages) {
                server().breakNextAnswer(static_cast<local_server::Breakage>(roll));
                ++spoilt[roll];
            } else if (roll < kBreakages + 6 && delay == 0) {
                delay = below(3) == 0 ? 40 + below(760) : 1 + below(40);
                client.holdAnswers(true);
                ++spoilt[kBreakages];
            }
        }
        if (delay > 0 && client.heldAnswers() > 0 && --delay == 0) client.holdAnswers(false);
    }

    bool pressSomething() {
        std::vector<Point> places;
        for (const MenuItem* item : findAll<MenuItem>()) {
            const Point centre = item->getWorldBoundingBox().center();
            if (item->hasCallback() && item->isShown() && buttonAt(centre) == item)
                places.push_back(centre);
        }
        for (const auto* cell : findAll<TableViewCell>())
            places.push_back(cell->getWorldBoundingBox().center());
        for (const auto* box : findAll<EditBox>()) {
            if (box->isEnabled() && box->isShown())
                places.push_back(box->getWorldBoundingBox().center());
        }
        if (places.empty()) return false;
        tap(places[below(places.size())], below(10) == 0 ? 0.6 : 0);
        return true;
    }

    /// Adds a name, a number or symbols, or, as a player stopped by a refusal does, starts over.
    void fillIn(EditBox& box) {
        const int choice = below(4);
        if (choice == 0) {
            while (!box.getText().empty()) box.deleteBackward();
        } else {
            box.insertText(choice == 1 ? "abc123" : choice == 2 ? "2048" : "火&%+");
        }
    }

    /// A scribble or, half of the time, the path that a lesson insists on.
    std::vector<Point> pathOnTheBoard() {
        std::vector<Point> path;
        const auto& tutorial = GamePlayTutorialManager::sharedInstance();
        if (below(2) == 0) {
            for (const int point : tutorial.getTouchIDSequence())
                path.push_back(BattleFixture::fingerAt(point));
        }
        if (!path.empty()) return path;
        path = {BattleFixture::fingerAt(below(23))};
        for (int step = below(12); step >= 0; --step)
            path.push_back(path.back() + Point{below(261) - 130, below(221) - 110});
        return path;
    }

    void playOnTheBoard() {
        const auto path = pathOnTheBoard();
        // Lingering on an orb lets the line behind it fade, after which it may be crossed.
        const int lingerAt = below(path.size());
        touchDown(path.front());
        for (int step = 0; step < std::ssize(path); ++step) {
            touchMove(path[step]);
            runFrames(step == lingerAt ? 80 : 1);
        }
        touchUp(path.back());
        runSeconds(below(4));
    }

    /// Whether an answer is being held back now.
    bool waiting() const { return delay > 0 && HttpClient::sharedInstance().heldAnswers() > 0; }

    void relaunchNow() {
        relaunch();
        delay = 0;  // Closing the game drops what was held.
    }

    /// Sometimes long enough for the game day to turn.
    void leaveForAWhile() {
        application().applicationDidEnterBackground();
        skipClock(below(4) == 0 ? 43'200 + below(43'200) : below(20'000));
        application().applicationWillEnterForeground();
    }

    /// Only a screen that has just been reached may be left by a relaunch, which is no way on. A
    /// player who waits for an answer loses patience and goes away more often.
    void move(int movesOnScreen) {
        if (waiting() && below(16) == 0) {
            below(4) == 0 ? relaunchNow() : leaveForAWhile();
            runFrames(14);
            return;
        }
        const int roll = below(200);
        if (roll == 0 && movesOnScreen < 60) {
            relaunchNow();
        } else if (roll == 1 && movesOnScreen < 60) {
            leaveForAWhile();
        } else if (roll < 5) {
            Director::sharedInstance().pressBackKey();
        } else if (roll < 10) {
            drag({320, 790}, {320, 400});  // As the summoning stone is drawn.
        } else if (roll < 30) {
            const Point from = anywhere();
            drag(from, anywhere(), 1 + below(12));
        } else if (roll < 150 && find<GameScene>()) {
            playOnTheBoard();
        } else if (roll < 50 || !pressSomething()) {
            tap(anywhere());
        }
        if (EditBox* box = EditBox::focused()) fillIn(*box);
        runFrames(below(3) == 0 ? 0 : 14);
    }

    std::mt19937 dice;
    bool wasBusy = false;
    /// Frames for which the held answers still wait, once they are in.
    int delay = 0;
    /// How often each breakage was ordered, and last how often answers were held back.
    std::array<int, kBreakages + 1> spoilt{};
};

TEST_P(Wandering, NeverCrashesAndAlwaysHasAWayOn) {
    const char* chosen = std::getenv("EMBERLYN_SEED");
    const int seed = chosen ? std::atoi(chosen) : GetParam();
    fmt::print("seed {}\n", seed);
    std::fflush(stdout);
    SCOPED_TRACE(fmt::format("replay with EMBERLYN_SEED={}", seed));
    dice.seed(seed);
    Random::seed32(seed);
    server().setSeed(seed);
    prepareAccount();
    beforeFrame = [this, waitForDownload = beforeFrame] {
        waitForDownload();
        sabotage();
    };
    launch();

    std::set<std::string> screens;
    WeakRef<Scene> stay;
    // Past the last move it plays on until the screen that it stands on has been left, or has
    // been for too long, so that a dead end found late counts as well.
    for (int moves = 0, arrival = 0; moves < kMoves || moves - arrival > kSettled; ++moves) {
        // The one screen that may end the game: a newer version is required.
        if (find<AppUpdatePopup>()) return;
        move(moves - arrival);
        if (stay.get() != scene()) {
            stay = scene();
            arrival = moves;
            screens.insert(typeid(*scene()->getFirstChild()).name());
        }
        if (moves - arrival > kPatience) {
            giveUp(fmt::format("there is no way on; replay with EMBERLYN_SEED={}", seed));
        }
    }
    fmt::print("{} kinds of screen; spoilt answers by kind, then held ones: {}\n", screens.size(),
               fmt::join(spoilt, " "));
    EXPECT_GT(screens.size(), 3u);
}

INSTANTIATE_TEST_SUITE_P(Seeds, Wandering, testing::Values(1, 2, 3));

}  // namespace
}  // namespace emberlyn
