/*
 * Carries out the steps that skill tests share, from opening a battle to firing a skill and laying
 * orbs. `begin` builds the battle from `team` and `waves` as they are at that moment, so changes
 * to them belong before it. The other helpers then work on the running battle.
 */
#include "battle/team/TeamBattleTest.h"

#include "battle/team/TeammateActiveSkillActivateEffectLayer.h"
#include "battle_scene/WidgetLayer.h"

namespace emberlyn {

TeamBattleTest::~TeamBattleTest() = default;

TestTeammate TeamBattleTest::memberOf(Attribute attribute) {
    constexpr int kKindByAttribute[]{0, 44, 48, 52, 11, 14};
    return {.attribute = attribute,
            .recovery = 50,
            .kind = kKindByAttribute[static_cast<int>(attribute)]};
}

Dictionary TeamBattleTest::skillTable(const std::string& file) {
    return ReplacedSkillTables::packaged(file);
}

void TeamBattleTest::replaceSkillTable(const std::string& file, const Dictionary& table) {
    tables_.replace(file, table);
}

void TeamBattleTest::begin() {
    startBattle(team, waves);
    runSeconds(0.3);
}

void TeamBattleTest::beginAndTakeAnEndingHit() {
    waves = {{attackerOf(Attribute::Light)}};
    waves[0][0].attack = 99999;
    begin();
    playRun('F');
}

void TeamBattleTest::resume() {
    resumeSavedBattle();
    runSeconds(2);
    waitForPlayerTurn();
}

std::vector<int> TeamBattleTest::damageDealt() const {
    std::vector<int> damage;
    for (int i = 0; i < std::ssize(data().getCurrentWaveMonsters()); ++i) {
        damage.push_back(damageTo(i));
    }
    return damage;
}

// The data and the bar are set separately, so both must be given the new value.
void TeamBattleTest::setTeamHP(int hp) {
    data().setCurrentHP(hp);
    panel().updateHPBarWithHP(hp);
    runFrames(2);
}

bool TeamBattleTest::isLocked() const {
    return game().getWidgetLayer()->isLocked();
}

// Needs an open battle, since the effect layer is used without a check for null. The layer stays
// between shows, and having children is what marks a running one.
bool TeamBattleTest::isShowRunning() const {
    return !find<TeammateActiveSkillActivateEffectLayer>()->getChildren().empty();
}

void TeamBattleTest::fireSkill(int slot) {
    tap(teammate(slot).getPosition());
    press(kUseButton, 1);
    waitUntil(
        "the skill's show", [this] { return isShowRunning(); }, 1);
    // The tap must come after the show has started. The short limit that follows then proves that
    // the tap ended it.
    tap(winSize().center());
    waitUntil(
        "the show's end", [this] { return !isShowRunning(); }, 0.3);
}

void TeamBattleTest::useSkill(int slot) {
    fireSkill(slot);
    waitForPlayerTurn();
    runSeconds(0.3);
}

void TeamBattleTest::dragOrbs(std::string_view letters) {
    std::vector<int> path{0, 1, 2, 3, 4, 8, 7, 6, 5};
    // The board has nine cells, and those without a letter stay '.'. "FFFWWW" shortens the path to
    // 0, 1, 2, 3, 4, 8 and gives the board "FFFWW...W".
    std::string board(path.size(), '.');
    path.resize(letters.size());
    for (std::size_t step = 0; step < path.size(); ++step) board[path[step]] = letters[step];
    setOrbs(board);
    dragPath(path);
    withoutExtraCombos();
}

}  // namespace emberlyn
