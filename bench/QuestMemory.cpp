#include <benchmark/benchmark.h>
#include <fmt/core.h>
#include <malloc.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>

#include "QuestMemory.h"
#include "Ratio.h"
#include "engine/services/Files.h"
#include "journeys/JourneyTest.h"
#include "social/FriendDetailPopup.h"

namespace emberlyn::bench {
namespace {

constexpr int kFewQuests = 5;
constexpr int kManyQuests = 50;
/// The quest list is asked for again after this many seconds.
constexpr std::int64_t kRest = 61;
constexpr char kPauseButton[] = "gamePlay_btn_menu_on.png";
/// For a refill of the stamina whenever it runs out.
constexpr int kGems = kManyQuests;
/// The box never fills, whatever drops.
constexpr int kRoomForDrops = 400;

/// What the process holds: the heap in use and the resident size, now and at most, in bytes. The
/// resident size is read once the heap has handed its free pages back, which it otherwise does at
/// whim.
struct Memory {
    double heap = 0;
    double resident = 0;
    double peakResident = 0;

    static Memory now() {
        malloc_trim(0);
        Memory memory{.heap = static_cast<double>(mallinfo2().uordblks)};
        std::ifstream status("/proc/self/status");
        for (std::string line; std::getline(status, line);) {
            std::istringstream fields(line);
            std::string key;
            double kilobytes = 0;
            fields >> key >> kilobytes;
            if (key == "VmRSS:") memory.resident = kilobytes * 1024;
            if (key == "VmHWM:") memory.peakResident = kilobytes * 1024;
        }
        return memory;
    }
};

/// A player who goes from the home page through a quest in the forest, wins it by dragging the
/// longest run each turn, and walks back home; again and again.
class QuestRounds final : public JourneyTest {
public:
    void playQuest() {
        skipClock(kRest);
        press("btn_mainpage_quest.png");
        arriveAt<QuestMap>();
        press(kForest);
        arriveAt<QuestList>();
        tapRow(0);
        arriveAt<SubQuestList>();
        tapRow(0);
        // Hours of rest would cross into a new day.
        waitUntil("the helpers", [this] { return find<SelectFriend>() || find<BasePopup>(); });
        if (find<BasePopup>()) {
            pressKey("Refill");
            pressKey("OK");
        }
        arriveAt<SelectFriend>();
        chooseHelper();
        pressKey("Start");
        if (fightWhileAPairIsLeft()) {
            ++won;
            passTheResult();
            // A helper who is no friend yet asks to become one.
            waitUntil("the map", [this] { return find<QuestMap>() || find<FriendDetailPopup>(); });
            if (find<FriendDetailPopup>()) pressKey("OK");
        } else {
            press(kPauseButton);
            pressKey("Quit");
            pressKey("Leave");
        }
        arriveAt<QuestMap>();
        pressBack();
        arriveAt<MainPage>();
        // Lets what the last screens left behind go.
        runSeconds(2);
        // The driver's own record, which would grow with every sound.
        playedSounds().clear();
    }

    void TestBody() override {
        const auto account = server().createAccount();
        server().setWallet(account.playerId, {.gems = kGems});
        server().setBoxSize(account.playerId, kRoomForDrops);
        logIn(account);
        show(MainPage::scene(MainPageMode::Plain));
        arriveAt<MainPage>();
        for (int quest = 1; quest <= kManyQuests; ++quest) {
            playQuest();
            if (quest == kFewQuests) afterFew = Memory::now();
        }
        afterMany = Memory::now();
    }

    Memory afterFew;
    Memory afterMany;
    int won = 0;
};

}  // namespace

int playQuestsAndReport() {
    std::string dataFolder = std::filesystem::temp_directory_path() / "emberlyn-quests-XXXXXX";
    if (!mkdtemp(dataFolder.data()) || !Files::setWritablePath(dataFolder)) return EXIT_FAILURE;
    testing::InitGoogleTest();
    std::optional<Memory> few, many;
    try {
        QuestRounds rounds;
        rounds.TestBody();
        few = rounds.afterFew;
        many = rounds.afterMany;
        fmt::print("{} of {} quests won, the others left on a board without a move\n", rounds.won,
                   kManyQuests);
    } catch (const std::exception& error) {
        fmt::print("{}\n", error.what());
    }
    std::filesystem::remove_all(dataFolder);
    // A warning that the game logged is a failure outside a test too.
    if (!many || testing::UnitTest::GetInstance()->ad_hoc_test_result().Failed())
        return EXIT_FAILURE;
    fmt::print("memory {} {} {} {} {}\n", few->heap, few->resident, many->heap, many->resident,
               many->peakResident);
    return EXIT_SUCCESS;
}

namespace {

/// The quests are played by a process of their own, in which no other benchmark has left anything.
/// Whatever else it prints goes on to standard error.
void questMemory(benchmark::State& state) {
    for (auto _ : state) {
        const std::unique_ptr<FILE, decltype(&pclose)> child(
            popen(fmt::format("/proc/{}/exe {}", getpid(), kPlayQuests).c_str(), "r"), pclose);
        double few = 0, fewResident = 0, many = 0, manyResident = 0, peak = 0;
        bool reported = false;
        for (char line[4096]; child && std::fgets(line, sizeof line, child.get());) {
            reported = reported || std::sscanf(line, "memory %lf %lf %lf %lf %lf", &few,
                                               &fewResident, &many, &manyResident, &peak) == 5;
            std::fputs(line, stderr);
        }
        if (!reported) return state.SkipWithError("the quests were not played to the end");
        state.counters["heapAfterFew"] = few;
        state.counters["heapAfterMany"] = many;
        state.counters["residentAfterFew"] = fewResident;
        state.counters["residentAfterMany"] = manyResident;
        state.counters["peakResident"] = peak;
    }
}
BENCHMARK(questMemory)->Iterations(1)->Repetitions(1)->Unit(benchmark::kSecond);

constexpr char kQuestMemory[] = "questMemory/iterations:1/repeats:1";
const Ratio kHeap("Heap in use after 50 quests against after 5", kQuestMemory, "heapAfterMany",
                  "heapAfterFew", 1.05);
const Ratio kResident("Resident size after 50 quests against after 5", kQuestMemory,
                      "residentAfterMany", "residentAfterFew", 1.05);
const Ceiling kPeak("Peak resident size of 50 quests, without a window", kQuestMemory,
                    "peakResident", 250);

}  // namespace
}  // namespace emberlyn::bench
