/*
 * Builds battles from short descriptions and plays them by touch. makeBattle turns teammates and
 * waves into a GameData; openBattle puts it on stage and keeps it in data_, the same object the
 * scene is given, so a test can read and change the running battle through it. Orbs are written
 * and read as letters, drags go through real touch events, and the waiting methods run the game
 * until it is the player's turn or the battle is decided. A battle has to be opened before the
 * board methods are used.
 */
#include "support/BattleFixture.h"

#include <numeric>

#include "battle/board/BoardRules.h"
#include "battle/board/OrbBoardView.h"
#include "battle/save/GameSaveManager.h"
#include "battle_scene/GameScene.h"
#include "battle_scene/WidgetLayer.h"
#include "data/MonsterMasterList.h"
#include "tutorial/GamePlayTutorialManager.h"

namespace emberlyn {

namespace {

/// Indexed by attribute.
constexpr std::string_view kOrbLetters = ".FWGLDH";

// Attribute::None stands for an empty slot. For a real teammate the icon is entered as downloaded,
// kind 5 as "ico_mon5.png"; the fixture's destructor takes such entries back.
Ref<Teammate> makeTeammate(const TestTeammate& from, size_t slot) {
    if (from.attribute == Attribute::None) return Teammate::create({});
    MonsterMasterList::sharedList().downloadedFiles.insert("ico_mon" + std::to_string(from.kind) +
                                                           ".png");
    // The player's own ID for the teammate is 100 plus the slot, so two teammates of the same kind
    // stay distinct.
    Ref<Teammate> teammate = Teammate::create({
        .hp = from.hp,
        .attack = from.attack,
        .recovery = from.recovery,
        .attributes = {from.attribute},
        .factions = {from.faction},
        .teammateID = std::to_string(from.kind),
        .playerTeammateID = std::to_string(100 + slot),
        .leaderSkillID = from.leaderSkill,
        .activeSkillID = from.activeSkill,
        .coolDown = from.coolDown,
        .name = "Teammate " + std::to_string(slot),
    });
    teammate->isFriend = from.isFriend;
    return teammate;
}

// The enemy's cooldown serves both as the first one and as the one it returns to.
Ref<Monster> makeEnemy(const TestEnemy& from, int level) {
    return Monster::create({
        .level = level,
        .hp = from.hp,
        .attack = from.attack,
        .defend = from.defend,
        .initialCoolDown = from.coolDown,
        .coolDown = from.coolDown,
        .attribute = from.attribute,
        .monsterID = std::to_string(from.kind),
        .captureMonsterID = from.drop,
        .credit = from.credit,
        .pSkillInfo = from.pSkills,
        .eSkillInfo = from.eSkills,
    });
}

}  // namespace

Ref<GameData> makeBattle(const std::vector<TestTeammate>& team,
                         const std::vector<TestWave>& waves) {
    Ref<GameData> data = GameData::create();
    data->touchCountDownSecond = 6.0f;
    data->firstJointRegenCoolDownSecond = 0.9f;
    data->level = 10;
    data->gameState = GameState::WavePrepare;
    data->regenAttributes = {Attribute::None};
    data->backgroundImageID = data->areaID = data->questID = data->subQuestID = "1";
    data->areaName = "Area";
    data->questName = "Quest";
    data->subQuestName = "Task";

    // Every slot gets a teammate object: a short team is filled up with empty ones, and entries
    // beyond kTeamSlots are ignored.
    for (size_t slot = 0; slot < GameData::kTeamSlots; ++slot) {
        const TestTeammate member = slot < team.size() ? team[slot] : TestTeammate{Attribute::None};
        data->teammates.push_back(makeTeammate(member, slot));
    }
    // The helper's identity is filled in only when that slot is taken, so a team without a helper
    // has no friend data.
    if (!data->teammates[GameData::kHelperSlot]->isEmpty()) {
        data->friendID = data->friendPlayerID = "7";
        data->friendName = "Helper";
        data->friendLevel = 5;
    }
    data->startWithFullHP();

    for (const TestWave& enemies : waves) {
        GameData::Wave wave;
        for (const TestEnemy& enemy : enemies) wave.push_back(makeEnemy(enemy, data->level));
        data->setMonsters({wave});
    }
    return data;
}

// Copies the set of downloaded pictures before a battle adds to it, for the destructor to put
// back.
BattleFixture::BattleFixture()
    : downloadedFiles_(MonsterMasterList::sharedList().downloadedFiles) {}

BattleFixture::~BattleFixture() {
    // Both outlive the test: a tutorial left on keeps the next battles from saving, and pictures
    // left counted as downloaded would show in a test that has not downloaded them.
    if (switchedTutorialOn_) GamePlayTutorialManager::sharedInstance().clear();
    MonsterMasterList::sharedList().downloadedFiles = std::move(downloadedFiles_);
}

// Clears first, so nothing remains of an earlier tutorial. The flag limits the destructor's
// clearing to tests that came through here.
void BattleFixture::switchTutorialOn(int type) {
    GamePlayTutorialManager& tutorial = GamePlayTutorialManager::sharedInstance();
    tutorial.clear();
    tutorial.isTutorialOn = true;
    tutorial.tutorialType = type;
    switchedTutorialOn_ = true;
}

void BattleFixture::startBattle(const std::vector<TestTeammate>& team,
                                const std::vector<TestWave>& waves) {
    startBattle(makeBattle(team, waves));
}

void BattleFixture::startBattle(const Ref<GameData>& battle) {
    openBattle(battle);
    waitForPlayerTurn();
}

// A new battle first deletes the saved one, so nothing from an earlier battle can be resumed by
// mistake. A restored battle keeps its save.
void BattleFixture::openBattle(const Ref<GameData>& battle, bool restored) {
    if (!restored) GameSaveManager::deleteSavedGame();
    data_ = battle;
    show(GameScene::sceneWithGameData(battle, restored));
}

void BattleFixture::resumeSavedBattle() {
    const Ref<GameData> saved = GameSaveManager::getSavedGameData();
    if (!saved) giveUp("there is no saved battle");
    openBattle(saved, true);
}

// Looks the game up on each call instead of storing it, so it follows scene changes. With no
// battle on stage it throws rather than returning an invalid reference.
Game& BattleFixture::game() const {
    const auto* battle = scene() ? dynamic_cast<GameScene*>(scene()->getFirstChild()) : nullptr;
    Game* running = battle ? battle->getGame() : nullptr;
    if (!running) throw std::logic_error("no battle is on stage");
    return *running;
}

// Letters fill the points in order of ID. A space is skipped without counting, a dot counts but
// leaves its orb alone: "FF .W" sets points 0 and 1 to F, keeps 2 and sets 3 to W. Points past the
// end of the string keep their orbs. The letter's index is the attribute, so W gives 2.
void BattleFixture::setOrbs(std::string_view letters) {
    int id = -1;
    for (char letter : letters) {
        if (letter == ' ') continue;
        ++id;
        if (letter == '.') continue;
        const size_t attribute = kOrbLetters.find(letter);
        if (attribute == std::string_view::npos) giveUp(std::string("no orb is called ") + letter);
        data_->points.at(id).setGridPointAttribute(static_cast<Attribute>(attribute));
        // Data and picture are separate; without this the screen would go on showing the old orb.
        board().getView()->setGridPointImage(id);
    }
}

// Here a dot means a point with no attribute, while setOrbs takes it as "leave alone", so passing
// this string back does not empty such points.
std::string BattleFixture::orbs() const {
    std::string letters;
    for (const GridPoint& point : data_->points) {
        letters += kOrbLetters.at(static_cast<size_t>(point.gridPointAttribute));
    }
    return letters;
}

void BattleFixture::withoutExtraCombos() {
    data_->extraComboRegenOrder.clear();
}

// Touches a little off the preset point, by an amount that depends on the ID: 6 is shifted by (3,
// -2), 7 by (-4, 3).
Point BattleFixture::fingerAt(int pointID) {
    return getPresetPoints().at(pointID) +
           Point(pointID % 2 == 0 ? 3 : -4, pointID % 3 == 0 ? -2 : 3);
}

// Needs at least one point. finger_ remembers the last position, so that continueDrag can be
// called again later and endDrag lifts the finger where it stopped.
void BattleFixture::beginDrag(const std::vector<int>& pointIDs) {
    touchDown(finger_ = fingerAt(pointIDs.at(0)));
    runFrames();
    continueDrag({pointIDs.begin() + 1, pointIDs.end()});
}

void BattleFixture::continueDrag(const std::vector<int>& pointIDs) {
    for (int id : pointIDs) {
        touchMove(finger_ = fingerAt(id));
        // Frames run between moves, so the game handles one point before the next arrives.
        runFrames();
    }
}

void BattleFixture::endDrag() {
    touchUp(finger_);
}

void BattleFixture::dragPath(const std::vector<int>& pointIDs) {
    beginDrag(pointIDs);
    endDrag();
}

// Fewer than two accepted points means no move was made, so it gives up at once, showing the
// board, instead of waiting for a turn that never ends. A won or lost battle also ends the wait,
// as no further player's turn would come.
void BattleFixture::playTurn(const std::vector<int>& pointIDs) {
    dragPath(pointIDs);
    if (data_->allTouchedPtsOrderInOneTurn.size() < 2)
        giveUp("the board " + orbs() + " refused the path");
    withoutExtraCombos();
    waitUntil(
        "the turn's end", [this] { return isPlayersTurn() || isDecided(); }, 120);
}

// Paints the first points with one orb and drags across them: 'F' and 3 give "FFF" and the path 0,
// 1, 2. The board must accept consecutive IDs as neighbours, or playTurn gives up.
void BattleFixture::playRun(char orb, int length) {
    setOrbs(std::string(length, orb));
    std::vector<int> path(length);
    std::iota(path.begin(), path.end(), 0);
    playTurn(path);
}

// Returns the first two like orbs less than 130 units apart; comparing IDs keeps a point from
// pairing with itself and a pair from being tried twice. If there is none, the board is changed:
// points 0 and 1 become F.
std::vector<int> BattleFixture::anyPair() {
    for (const GridPoint& a : data_->points) {
        for (const GridPoint& b : data_->points) {
            if (a.pointID < b.pointID && a.gridPointAttribute == b.gridPointAttribute &&
                (a.pointPosition - b.pointPosition).length() < 130) {
                return {a.pointID, b.pointID};
            }
        }
    }
    setOrbs("FF");
    return {0, 1};
}

// The rules, the board and the widgets lock input separately, so all three must be open before a
// touch can count as a move.
bool BattleFixture::isPlayersTurn() const {
    return data_->mayPlayerMove() && board().isTouchEnabled() &&
           !game().getWidgetLayer()->isLocked();
}

bool BattleFixture::isDecided() const {
    return data_->gameState == GameState::QuestWon || data_->gameState == GameState::PlayerDead;
}

void BattleFixture::waitForPlayerTurn(double limit) {
    waitUntil(
        "the player's turn", [this] { return isPlayersTurn(); }, limit);
}

// The state appears as its number in the message, because an enumerator has no printable name.
void BattleFixture::waitForState(GameState state, double limit) {
    waitUntil(
        "battle state " + std::to_string(static_cast<int>(state)),
        [this, state] { return data_->gameState == state; }, limit);
}

}  // namespace emberlyn
