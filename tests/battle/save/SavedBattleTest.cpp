/*
 * Saves battles, breaks them off or damages their files, and checks what GameSaveManager gives
 * back. A save has two parts: a state file, rewritten as the battle goes on, and a constant file
 * with what stays fixed, such as the quest's name. saveNewGameWithData starts a battle's save and
 * must come before saveGameWithData, which updates it. The tests compare battles as Snapshots or
 * as the text of writeStateText, and spoil that text through replaced and withValue. Random
 * choices come from fixed seeds, so that a run follows the same course each time.
 */
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <random>

#include "battle/save/GameSaveManager.h"
#include "battle/save/SavedFile.h"
#include "battle/save/SavedText.h"
#include "battle_scene/GameScene.h"
#include "engine/base/Random.h"
#include "engine/services/Files.h"
#include "support/BattleFixture.h"

namespace emberlyn {
namespace {

using enum Attribute;
using testing::HasSubstr;

/// What a player would notice about a battle, by topic.
using Snapshot = std::map<std::string, std::vector<int>>;

Snapshot snapshotOf(const GameData& battle) {
    // Both topics exist even when they are empty. The comparison goes through the topics of the
    // battle that was read, so one that was missing there would hide that its buffers had been
    // lost.
    Snapshot facts{{"board", {}}, {"buffers", {}}};
    for (const GridPoint& point : battle.points) {
        // Packs two facts into one number: attribute 3 with a strengthen factor of 1 gives 1003.
        facts["board"].push_back(static_cast<int>(point.gridPointAttribute) +
                                 1000 * point.strengthenFactor);
    }
    facts["HP"] = {battle.getCurrentHP(), battle.totalBufferHP};
    // Only whole seconds are compared.
    facts["drag time"] = {static_cast<int>(battle.touchCountDownSecond)};
    facts["enemies"] = {battle.currentWave};
    for (const Ref<Monster>& enemy : battle.getCurrentWaveMonsters()) {
        facts["enemies"].push_back(enemy->getCurrentHP());
        facts["enemies"].push_back(enemy->getCoolDownToAttackLeft());
        for (const auto& debuff : enemy->debuffers) facts["enemies"].push_back(debuff->turnLeft);
    }
    for (const BufferToPlayer& buffer : battle.buffersToPlayer) {
        // The type takes the hundreds and the turns the rest, so two buffers differ in their
        // number as long as the turns stay below 100.
        facts["buffers"].push_back(100 * static_cast<int>(buffer.bufferType) + buffer.turnLeft);
    }
    for (const Ref<Teammate>& mate : battle.teammates) {
        // A charged skill is recorded as -1, apart from a cool-down that merely stands at 0.
        facts["cool-downs"].push_back(mate->isActiveSkillActive ? -1 : mate->currentSkillCoolDown);
    }
    return facts;
}

// A battle with something in most parts of a save: leader and active skills, a friend, a teammate
// without an attribute and two waves. Each wave has one enemy worth 20 credit and one with a drop,
// so a win must bring 40 credit and two captured monsters, however often the battle was
// interrupted.
Ref<GameData> richBattle() {
    const TestEnemy weak{.attribute = Wood, .hp = 900, .attack = 90, .coolDown = 1, .credit = 20};
    const TestEnemy prize{
        .attribute = Water, .hp = 700, .attack = 150, .coolDown = 2, .drop = "4", .kind = 4};
    return makeBattle({{.leaderSkill = "fire_lord", .activeSkill = "war_cry", .coolDown = 1},
                       {.attribute = Water, .activeSkill = "poison_mist", .coolDown = 2},
                       {.attribute = Wood, .activeSkill = "giant_heart", .coolDown = 3},
                       {.attribute = None},
                       {.attribute = Light, .activeSkill = "polish_fire", .coolDown = 2},
                       {.attribute = Dark,
                        .leaderSkill = "slow_time",
                        .activeSkill = "guardian_wall",
                        .isFriend = true}},
                      {{weak, prize}, {prize, weak}});
}

// Replaces the first occurrence. It throws when there is none, because an edit that changed
// nothing would let a test pass without testing.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
    const size_t at = text.find(from);
    if (at == std::string::npos) throw std::logic_error("the text has no " + from);
    return text.replace(at, from.size(), to);
}

// Replaces what stands between the first opening tag of this name and the next closing one. For an
// element with children that is all of its content, so an empty value removes them. The tag must
// occur in the text.
std::string withValue(std::string text, const std::string& tag, const std::string& value) {
    const size_t start = text.find("<" + tag + ">") + tag.size() + 2;
    return text.replace(start, text.find("</" + tag + ">", start) - start, value);
}

/// Makes the writes of one file fail while it lives, as a full disk would: the writer finds a
/// folder where it would put its temporary file.
struct FailingWrites {
    explicit FailingWrites(const SavedFile& file) : temporary(file.path() + ".tmp") {
        std::filesystem::create_directory(temporary);
    }
    ~FailingWrites() { std::filesystem::remove(temporary); }

    const std::string temporary;
};

class SavedBattleTest : public BattleFixture {
protected:
    static std::string stateFile() { return Files::read(kSavedStateFile.path()).value_or(""); }
    // Adds two truth values, so 2 means that both files are in place and 0 that both are gone.
    static int filesLeft() {
        return Files::exists(kSavedStateFile.path()) + Files::exists(kSavedConstantFile.path());
    }

    // Gives a number from 0 to bound - 1, so bound must be above 0.
    int roll(int bound) { return dice() % bound; }

    /// One frame of a player who fires charged skills and drags three runs along the board's edge.
    void playOneFrame() {
        static const std::vector<int> kPath{0, 1, 2, 3, 4, 8, 13, 17};
        if (pathStep > 0) {
            // In each frame the finger moves on, or at the end of the path lifts, with a chance of
            // one in four. Drags thus last for differing numbers of frames, and an interruption
            // can fall anywhere in them.
            if (roll(4) == 0 && pathStep < kPath.size()) {
                touchMove(fingerAt(kPath[pathStep++]));
            } else if (roll(4) == 0 && pathStep == kPath.size()) {
                liftFinger();
            }
        } else if (isPlayersTurn()) {
            // Picks one of six teammates, so the battle needs a full team.
            if (Teammate& mate = teammate(roll(6)); mate.isActiveSkillActive) {
                mate.executeActiveSkill();
            } else if (roll(8) == 0) {
                setOrbs(roll(2) ? "FFFWW ...W ....H ...H" : "GGFFL ...L ....D ...D");
                // The orbs were changed from outside, which the game does not save by itself.
                // Without this the file would still hold the old board, and the later comparison
                // would fail.
                GameSaveManager::saveGameWithData(&data());
                touchDown(fingerAt(kPath[pathStep++]));
            }
        }
        runFrames();
    }

    void liftFinger() {
        // Sets the step back to 0 first and lifts the finger only if it was down, so a call
        // without a drag does nothing.
        if (std::exchange(pathStep, 0) > 0) touchUp({});
    }

    // Separate from the game's own Random, which the tests seed on its own. The fixed seed makes
    // the player act the same in each run.
    std::mt19937 dice{7};
    // The next cell of the path to touch. 0 means that no finger is on the board.
    size_t pathStep = 0;
};

TEST_F(SavedBattleTest, BattlesInterruptedAtManyFramesResumeFromTheLastSaveAndAreWon) {
    std::set<GameState> resumedAt;
    for (int seed = 1; seed <= 3; ++seed) {
        Random::seed32(seed);
        openBattle(richBattle());
        // Each pass plays on for a while, drops the running battle and continues from the file.
        // The limit of 400 turns a battle that keeps falling back to the same save into a failure.
        for (int kills = 0;; ++kills) {
            ASSERT_LT(kills, 400) << "the battle does not end";
            // A save shows the battle as it was at some moment of the frame that wrote it.
            std::string file = stateFile();
            // If no save is written before the next interruption, both stay as the battle was when
            // this pass began, which is what the file holds.
            Snapshot before = snapshotOf(data()), after = before;
            // Two passes in three last under 60 frames and the others up to 399. A pass may have
            // no frame at all, which resumes the same save twice in a row.
            for (int frames = roll(3) ? roll(60) : roll(400); frames > 0 && !isDecided();
                 --frames) {
                const Snapshot last = snapshotOf(data());
                playOneFrame();
                // A changed file shows that the last frame saved. The save may lie anywhere within
                // it, so the states before and after that frame are both kept.
                if (std::string now = stateFile(); now != file) {
                    file = std::move(now);
                    before = last;
                    after = snapshotOf(data());
                }
            }
            const Ref<GameData> saved = GameSaveManager::getSavedGameData();
            ASSERT_TRUE(saved) << "killed in state " << static_cast<int>(data().gameState);
            resumedAt.insert(saved->gameState);
            const Snapshot read = snapshotOf(*saved);
            openBattle(saved, true);
            // The new scene knows nothing of the finger that was down in the old one, so the
            // player has to start the next drag from the beginning.
            liftFinger();
            for (const auto& [topic, facts] : read) {
                // Topics are compared one by one because a save in the middle of a frame can have
                // some facts from before it and others from after it.
                ASSERT_THAT(facts, testing::AnyOf(before[topic], after[topic]))
                    << topic << ", kill " << kills;
            }
            ASSERT_EQ(snapshotOf(data()), read) << "opening the scene changed the battle";
            if (isDecided()) break;
        }
        EXPECT_EQ(data().gameState, GameState::QuestWon);
        // No interruption may lose a reward or give it twice.
        EXPECT_EQ(data().capturedMonsters.size(), 2u);
        EXPECT_EQ(data().showingCredit, 40);
    }
    using enum GameState;
    // Guards the test itself: the random interruptions must have hit these states, or it would
    // prove little about them.
    EXPECT_THAT(resumedAt,
                testing::IsSupersetOf({WavePrepare, PlayerTurn, Dragging, AttacksReady, QuestWon}));
}

TEST_F(SavedBattleTest, AProcessKilledWhileItWritesLeavesAWholeSave) {
    startBattle(richBattle());
    for (int round = 0; round < 15; ++round) {
        int saving[2];
        ASSERT_EQ(pipe(saving), 0);
        const pid_t writer = fork();
        // This loop runs in the child alone and has no end, as fork returns 0 only there. The
        // parent goes straight past it.
        for (int saves = 0; writer == 0; ++saves) {
            // Both fields get the same number, so a save mixed from two writes would show as a
            // difference between them.
            data().showingCredit = data().totalTurnPlayed = saves;
            GameSaveManager::saveGameWithData(&data());
            // The child closes its end after its second save, which tells the parent that a whole
            // save with the number 1 is in place.
            if (saves == 1) close(saving[1]);
        }
        // The parent must close its own copy of the writing end. Otherwise the read below would
        // never see the end of the pipe and would wait for ever.
        close(saving[1]);
        char none;
        ASSERT_EQ(read(saving[0], &none, 1), 0);
        close(saving[0]);
        // Some busy work, so that the kill finds the writer at a different point each time.
        for (int i = roll(8); i > 0; --i) writeStateText(data());
        // SIGKILL cannot be caught, so the child gets no chance to finish or tidy up. Waiting for
        // it makes sure that it has stopped before its files are read.
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);

        const Ref<GameData> saved = GameSaveManager::getSavedGameData();
        ASSERT_TRUE(saved);
        EXPECT_GT(saved->showingCredit, 0);
        EXPECT_EQ(saved->showingCredit, saved->totalTurnPlayed);
    }
}

TEST_F(SavedBattleTest, EditedOrCutFilesResumeNothing) {
    allowLog("");
    const Ref<GameData> battle = richBattle();
    for (const SavedFile* file : {&kSavedStateFile, &kSavedConstantFile}) {
        const auto spoil = [&](const std::function<std::string(std::string)>& edit) {
            // Starts each round from an undamaged save, so that the edits do not add up.
            GameSaveManager::saveNewGameWithData(battle);
            // Writes the file directly. SavedFile's own write would add a digest that matches the
            // edited text.
            Files::write(file->path(), edit(*Files::read(file->path())));
            EXPECT_FALSE(GameSaveManager::getSavedGameData());
            return filesLeft();
        };
        // A changed digit or a missing key makes the manager remove both files, as neither is of
        // use without the other.
        EXPECT_EQ(spoil([](std::string text) { return replaced(text, "900", "901"); }), 0);
        EXPECT_EQ(spoil([](std::string text) { return replaced(text, "KEY_SHA1", "KEY"); }), 0);
        for (int i = 0; i < 10; ++i) {
            // The cut takes off at least the last 13 characters, so the end is lost in each round.
            // A file without its end resumes nothing either, but both files stay in place.
            EXPECT_EQ(
                spoil([&](std::string text) { return text.substr(0, roll(text.size() - 12)); }), 2);
        }
    }
}

TEST_F(SavedBattleTest, NonsenseWithAMatchingDigestResumesNothingAndStaysInPlace) {
    allowLog("");
    startBattle(richBattle());
    // Saves in the middle of a drag, so that the text also describes one.
    beginDrag(anyPair());
    const std::string good = writeStateText(data());
    std::vector<std::string> texts{"", "<", "no tags", good.substr(0, good.size() / 2),
                                   replaced(good, "<TotalHP>5000</TotalHP>", "")};
    // Makes a chain of 100,000 opened elements without an end, deep enough to exhaust the stack of
    // a reader that calls itself for each level.
    for (int i = 0; i < 100'000; ++i) texts[1] += "a><";
    for (const char* state : {"0", "2", "7", "8", "9", "12", "13", "-1"}) {
        texts.push_back(withValue(good, "GameState", state));
    }
    // Many of these lie just past a limit: the battle has waves 1 and 2, and the points are
    // numbered from 0 to 22. Others do not fit the type, such as an HP too large for an int, or
    // contradict the rest, as five waves do.
    for (const auto& [tag, value] :
         std::vector<std::pair<const char*, const char*>>{{"CurrentWave", "0"},
                                                          {"CurrentWave", "3"},
                                                          {"MaxWave", "5"},
                                                          {"TotalBufferHP", "0"},
                                                          {"CurrentHP", "99999999999"},
                                                          {"CurrentHP", "x"},
                                                          {"TouchCountDownSecond", "nan"},
                                                          {"PointID", "23"},
                                                          {"GridPointAttribute", "7"},
                                                          {"CaptureStatus", "3"},
                                                          {"CanCapture", "false"},
                                                          {"Points", ""},
                                                          {"Teammates", ""},
                                                          {"PerWaveMonsters", ""},
                                                          {"TeammateAttributes", ""}}) {
        texts.push_back(withValue(good, tag, value));
    }
    for (size_t i = 0; i < texts.size(); ++i) {
        // This write adds a digest that matches, so the contents alone can give the text away.
        // Unlike a file with a wrong digest, such a save is not deleted.
        kSavedStateFile.write(texts[i]);
        EXPECT_FALSE(GameSaveManager::getSavedGameData()) << "case " << i;
        EXPECT_EQ(filesLeft(), 2);
    }
}

TEST_F(SavedBattleTest, NoSingleWildValueCrashesTheResumedBattle) {
    allowLog("");
    startBattle(richBattle());
    // Plays on until a save would hold a buffer as well, so that the elements of a buffer have
    // values to spoil.
    while (data().gameState != GameState::AttacksReady || data().buffersToPlayer.empty())
        playOneFrame();
    const std::string good = writeStateText(data());

    // The first value of every kind of element, each made wild in turn.
    std::set<std::string> tags;
    // Goes from one closing tag to the next. White space before it means that the element holds
    // other elements and no value of its own, so it is left out. The set keeps each name once.
    for (size_t end = good.find("</"); end != std::string::npos; end = good.find("</", end + 1)) {
        if (!std::isspace(good[end - 1]))
            tags.insert(good.substr(end + 2, good.find('>', end) - end - 2));
    }
    int resumed = 0;
    for (const std::string& tag : tags) {
        for (const char* wild : {"-7", "99"}) {
            SCOPED_TRACE(tag + " " + wild);
            kSavedStateFile.write(withValue(good, tag, wild));
            const Ref<GameData> saved = GameSaveManager::getSavedGameData();
            // Refusing the save is a good answer too. What is accepted must go on until the player
            // can move or the battle is decided.
            if (!saved) continue;
            ++resumed;
            openBattle(saved, true);
            EXPECT_TRUE(runUntil([this] { return isPlayersTurn() || isDecided(); }, 90));
        }
    }
    // Makes sure that the test did not pass merely because nearly all the spoilt saves were
    // refused.
    EXPECT_GT(resumed, 100);
}

TEST_F(SavedBattleTest, KeepsItsFormatAndRestoresEveryField) {
    const Ref<GameData> battle = richBattle();
    battle->friendName = "<a&b> \"c\" 'd'";
    // 98 letters and a character of three bytes make 101 bytes. The name is shortened, and the
    // last character must go as a whole instead of leaving a part of itself.
    battle->questName = std::string(98, 'q') + "龍";
    ASSERT_TRUE(GameSaveManager::saveNewGameWithData(battle));

    battle->currentWave = 2;
    // The first wave is over by now, so this change is not saved, and the enemy comes back with
    // the 900 HP it had when the battle began.
    battle->perWaveMonsters[0][0]->setCurrentHP(5);
    battle->perWaveMonsters[1][0]->setCurrentHP(0);
    Monster& survivor = *battle->perWaveMonsters[1][1];
    // The names are written in sorted order, as "A,B", whatever the order here.
    survivor.usedESkillInfo = {"B", "A"};
    survivor.debuffers.push_back(MonsterDebuffer::createBreakDefendDebuffer("armour_break", 75, 3));
    battle->addBufferToPlayer(
        BufferToPlayer::createAttackUpBuffer("war_cry", 2, 1.5f, {Fire}, {Faction::Elf}));
    // The leader skills give these again when the battle resumes.
    battle->teammates[0]->leaderSkillBufferAttackFactor = 2;
    battle->teammates[2]->leaderSkillBufferHPFactor = 1.5f;
    battle->teammates[4]->leaderSkillBufferRecoveryFactor = 3;
    ASSERT_TRUE(GameSaveManager::saveGameWithData(battle));

    const std::string text = writeStateText(*battle);
    // These lines pin the exact layout, with its tabs, its line breaks and six decimals, because
    // saves already on a device must stay readable.
    EXPECT_TRUE(text.starts_with("\n<GameData>\n\t<PlayerTotalGemBeforeGameStart>0</"));
    EXPECT_TRUE(text.ends_with("\t</BuffersToPlayer>\n</GameData>"));
    EXPECT_THAT(text, HasSubstr("\n\t<TouchCountDownSecond>6.000000</TouchCountDownSecond>\n"));
    EXPECT_THAT(text, HasSubstr("\n\t\t\t<UsedESkillInfo>A,B</UsedESkillInfo>\n"));

    const Ref<GameData> saved = GameSaveManager::getSavedGameData();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->friendName, battle->friendName);
    EXPECT_EQ(saved->questName, std::string(98, 'q'));
    EXPECT_EQ(saved->perWaveMonsters[0][0]->getCurrentHP(), 900);
    // Apart from these, which a resumed battle starts afresh, it saves as the same text.
    battle->teammates[0]->leaderSkillBufferAttackFactor = 1;
    battle->teammates[2]->leaderSkillBufferHPFactor = 1;
    battle->teammates[4]->leaderSkillBufferRecoveryFactor = 1;
    battle->perWaveMonsters[1][0]->captureStatus = CaptureStatus::NothingToDrop;
    // Comparing the two texts covers each field that is written without naming it here. A new
    // field is included as soon as the writer knows it.
    EXPECT_EQ(writeStateText(*saved), writeStateText(*battle));
}

TEST_F(SavedBattleTest, EveryTextComesBackExactly) {
    using namespace std::string_literals;
    // Blank texts could be taken for the layout between tags, and those that look like escapes
    // could be decoded twice. The suffix s keeps the zero byte in "a\0b", where a plain literal
    // would end the string after the a.
    for (const std::string& text : {" "s,
                                    "   "s,
                                    "\t"s,
                                    "\n"s,
                                    " \t\r\n "s,
                                    "  lead"s,
                                    "trail  "s,
                                    "\tTabbed\t"s,
                                    "two\nlines\n"s,
                                    "\r\n"s,
                                    "&"s,
                                    "&amp;"s,
                                    "a&lt;b"s,
                                    "&#65;"s,
                                    "<"s,
                                    ">"s,
                                    "\""s,
                                    "'"s,
                                    "<a&b> \"c\" 'd'"s,
                                    "火龍 ドラゴン é"s,
                                    "a\0b"s,
                                    ""s}) {
        // PrintToString writes white space and control characters as escapes, so a failure shows
        // which text it was.
        SCOPED_TRACE(testing::PrintToString(text));
        // One text in each file.
        const Ref<GameData> battle = richBattle();
        battle->friendName = text;
        battle->teammates[1]->teammateName = text;
        ASSERT_TRUE(GameSaveManager::saveNewGameWithData(battle));
        const Ref<GameData> saved = GameSaveManager::getSavedGameData();
        ASSERT_TRUE(saved);
        EXPECT_EQ(saved->friendName, text);
        EXPECT_EQ(saved->teammates[1]->teammateName, text);
    }
}

TEST_F(SavedBattleTest, ASaveWithBlankTextsInTheEarlierFormStillResumes) {
    const Ref<GameData> battle = richBattle();
    // A name that is easy to find in the text below, where raw blanks take its place.
    battle->teammates[1]->teammateName = "x";
    ASSERT_TRUE(GameSaveManager::saveNewGameWithData(battle));
    // Earlier versions wrote such a text as it stood, and read it back as no text.
    kSavedStateFile.write(
        replaced(writeStateText(*battle), "<TeammateName>x<", "<TeammateName> \t<"));
    const Ref<GameData> saved = GameSaveManager::getSavedGameData();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->teammates[1]->teammateName, "");
}

TEST_F(SavedBattleTest, ANewBattleDoesNotInheritTheQuestOfAnEarlierOne) {
    GameSaveManager::saveNewGameWithData(richBattle().get());
    const Ref<GameData> next = richBattle();
    next->questName = "Next";
    GameSaveManager::saveNewGameWithData(next);
    // The quest's name is in the constant file, so beginning a battle must replace that file too
    // and not just the state.
    EXPECT_EQ(GameSaveManager::getSavedGameData()->questName, "Next");
}

TEST_F(SavedBattleTest, AFailedWriteKeepsTheLastSaveToResume) {
    allowLog("GameState");
    const Ref<GameData> battle = richBattle();
    battle->showingCredit = 10;
    ASSERT_TRUE(GameSaveManager::saveNewGameWithData(battle));
    {
        const FailingWrites failing(kSavedStateFile);
        battle->showingCredit = 20;
        // The writer fails at its temporary file, before it touches the save in place. The earlier
        // one, with a credit of 10, therefore stays whole.
        EXPECT_FALSE(GameSaveManager::saveGameWithData(battle));
        const Ref<GameData> saved = GameSaveManager::getSavedGameData();
        ASSERT_TRUE(saved);
        EXPECT_EQ(saved->showingCredit, 10);
    }
    {
        // The first save of the next battle cannot write its fixed part: nothing resumes until a
        // later save completes it.
        const FailingWrites failing(kSavedConstantFile);
        battle->questName = "Next";
        EXPECT_FALSE(GameSaveManager::saveNewGameWithData(battle));
        // The constant file still belongs to the battle before. Joined with the new state it would
        // give a mixture of two battles, so no save is offered.
        EXPECT_FALSE(GameSaveManager::getSavedGameData());
    }
    // Writing works again, and this ordinary save must also make up for the constant part that
    // failed. The new quest's name and the credit of 20 then appear together.
    EXPECT_TRUE(GameSaveManager::saveGameWithData(battle));
    const Ref<GameData> saved = GameSaveManager::getSavedGameData();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->questName, "Next");
    EXPECT_EQ(saved->showingCredit, 20);
}

TEST_F(SavedBattleTest, TutorialsAndStepsThatCannotResumeAreNotSaved) {
    const Ref<GameData> battle = richBattle();
    GameSaveManager::saveNewGameWithData(battle);
    const std::string file = stateFile();
    battle->gameState = GameState::MonstersTurn;
    EXPECT_FALSE(GameSaveManager::saveGameWithData(battle));
    // Goes back to a state that can be saved, so that the tutorial is the only reason left for the
    // refusal.
    battle->gameState = GameState::PlayerTurn;
    switchTutorialOn();
    EXPECT_FALSE(GameSaveManager::saveGameWithData(battle));
    // A save made earlier is not offered during a tutorial either, but its file stays as it was.
    EXPECT_FALSE(GameSaveManager::getSavedGameData());
    EXPECT_EQ(stateFile(), file);
}

}  // namespace
}  // namespace emberlyn
