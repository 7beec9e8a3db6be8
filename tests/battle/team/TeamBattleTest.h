#pragma once

#include <string>
#include <vector>

#include "battle/enemies/MonsterLayer.h"
#include "battle/skills/TeammateSkillManager.h"
#include "support/BattleFixture.h"
#include "support/SkillTables.h"

namespace emberlyn {

/// A battle in round numbers, for watching what skills do. Change `team` and `waves`, then call
/// `begin`, as often as a test likes.
class TeamBattleTest : public BattleFixture {
protected:
    ~TeamBattleTest() override;

    static constexpr char kUseButton[] = "gamePlay_activeSkillBox_btn.png";
    static constexpr char kCloseButton[] = "btn_close_gold.png";

    /// A beast of 1000 HP, 100 attack and 50 recovery, whose skill, if given one, starts charged.
    static TestTeammate memberOf(Attribute attribute);
    /// It attacks every turn, for 100.
    static TestEnemy attackerOf(Attribute attribute) {
        return {.attribute = attribute, .coolDown = 1};
    }
    static Dictionary skillTable(const std::string& file);
    /// Lets the battles that follow read this table in place of the packaged one, as content that
    /// replaces it would. The packaged tables come back when the test ends.
    void replaceSkillTable(const std::string& file, const Dictionary& table);

    // Both return at the player's turn.
    void begin();
    void resume();
    /// Begins against one enemy whose hit ends any team, and plays a turn into that hit.
    void beginAndTakeAnEndingHit();

    /// What each enemy of the wave has lost so far.
    std::vector<int> damageDealt() const;
    void setTeamHP(int hp);
    bool isLocked() const;
    bool isShowRunning() const;

    /// Taps the portrait, presses "Use" and taps the show away.
    void fireSkill(int slot);
    void useSkill(int slot);
    /// Lays up to nine orbs along a winding path and drags over them. No extra combo follows.
    void dragOrbs(std::string_view letters);

    std::vector<TestTeammate> team{memberOf(Attribute::Fire), memberOf(Attribute::Water),
                                   memberOf(Attribute::Wood), memberOf(Attribute::Light),
                                   memberOf(Attribute::Dark), memberOf(Attribute::Fire)};
    std::vector<TestWave> waves{TestWave{{Attribute::Light}}};

private:
    ReplacedSkillTables tables_{dataFolder()};
};

}  // namespace emberlyn
