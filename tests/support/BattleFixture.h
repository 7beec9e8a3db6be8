#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "battle/Game.h"
#include "battle/GameData.h"
#include "battle/board/Grid33.h"
#include "battle/board/JoinAttributePanelLayer.h"
#include "battle/enemies/Monster.h"
#include "battle/team/Teammate.h"
#include "support/StageTest.h"

namespace emberlyn {

/// A teammate in a few words; what is left out is plain.
struct TestTeammate {
    Attribute attribute = Attribute::Fire;  ///< None leaves the slot empty.
    int hp = 1000;
    int attack = 100;
    int recovery = 100;
    Faction faction = Faction::Beast;
    std::string leaderSkill{};
    std::string activeSkill{};
    int coolDown = 0;       ///< With 0 the active skill starts charged.
    bool isFriend = false;  ///< For the helper, who is the sixth of the list.
    int kind = 1;
};

/// An enemy in a few words. As it comes, it outlasts a test and never gets to attack.
struct TestEnemy {
    Attribute attribute = Attribute::Fire;
    int hp = 100000;
    int attack = 100;
    int defend = 0;
    int coolDown = 99;  ///< Also before its first attack.
    std::string eSkills{};
    std::string pSkills{};
    std::string drop{};  ///< The kind of monster that it leaves.
    int credit = 0;
    int kind = 1;
};

using TestWave = std::vector<TestEnemy>;

/// A new battle, as a quest's start would make it. Missing team slots are empty.
Ref<GameData> makeBattle(const std::vector<TestTeammate>& team, const std::vector<TestWave>& waves);

/// The base of tests that play a battle in the real scene with real touches. A test of a quest's
/// battle adds GameTest, with which it shares the stage.
class BattleFixture : public virtual StageTest {
public:
    BattleFixture();
    ~BattleFixture() override;

    /// Opens a new battle and waits for the player's first turn.
    void startBattle(const std::vector<TestTeammate>& team, const std::vector<TestWave>& waves);
    void startBattle(const Ref<GameData>& battle);
    /// Only puts the scene on stage.
    void openBattle(const Ref<GameData>& battle, bool restored = false);
    /// Opens the saved battle, as a launch would.
    void resumeSavedBattle();
    /// From now on the battle counts as a tutorial battle of that type, at its first step, as a
    /// quest's start would set it. The tutorial is switched off again when the test ends.
    void switchTutorialOn(int type = 0);

    GameData& data() const { return *data_; }
    Game& game() const;
    Grid33& panel() const { return *game().getControlPanel(); }
    JoinAttributePanelLayer& board() const { return *panel().getJoinAttributePanelLayer(); }
    Teammate& teammate(int slot) const { return *data_->teammates.at(slot); }
    /// Of the current wave, dead or alive.
    Monster& enemy(int index = 0) const { return *data_->getCurrentWaveMonsters().at(index); }
    int damageTo(int index = 0) const { return enemy(index).hp - enemy(index).getCurrentHP(); }

    /// Sets the orbs from point 0 on: Fire, Water, Grass (wood), Light, Dark, Heart, or "." to keep
    /// one. Blanks may set the rows apart: "FFWWG LLDD".
    void setOrbs(std::string_view letters);
    /// All 23, in the same letters and without blanks.
    std::string orbs() const;
    /// Keeps chance out of a turn of several runs: call it after the drag, and no extra combo
    /// follows. A turn of one run has none anyway.
    void withoutExtraCombos();

    /// Where a finger lands that aims at the point: a little off its centre.
    static Point fingerAt(int pointID);
    /// Puts the finger on the first point and moves it through the others, without lifting it.
    void beginDrag(const std::vector<int>& pointIDs);
    void continueDrag(const std::vector<int>& pointIDs);
    void endDrag();
    void dragPath(const std::vector<int>& pointIDs);
    /// Drags, and waits until the player may move again or the battle is decided. No extra combo
    /// follows.
    void playTurn(const std::vector<int>& pointIDs);
    /// Plays one run of that orb along the top row: up to 5 long.
    void playRun(char orb, int length = 2);
    /// Two neighbours of one attribute. A board without any is given two.
    std::vector<int> anyPair();

    /// The board and the controls take touches.
    bool isPlayersTurn() const;
    bool isDecided() const;
    void waitForPlayerTurn(double limit = 60);
    void waitForState(GameState state, double limit = 60);

private:
    Ref<GameData> data_;
    Point finger_;
    bool switchedTutorialOn_ = false;
    /// The monster pictures counted as downloaded before the test's teams added theirs.
    std::set<std::string> downloadedFiles_;
};

}  // namespace emberlyn
