/*
 * Drives a battle as a state machine over data_->gameState. gameFlowAction starts the step that
 * belongs to the state, the layers play it out, and their callbacks move to the next one. A turn
 * runs from PlayerTurn through AttacksReady, TeammatesAttacking and MonstersTurn to TurnOver and
 * back. A wave with no enemies left goes through WaveCleared to the next WavePrepare or to
 * QuestWon. The layers must be built before start runs, and saves at fixed steps let a battle
 * resume from its state.
 */
#include "battle/Game.h"

#include "app/SoundHelper.h"
#include "battle/GameData.h"
#include "battle/board/BoardRules.h"
#include "battle/board/Grid33.h"
#include "battle/board/JoinAttributePanelLayer.h"
#include "battle/enemies/Monster.h"
#include "battle/enemies/MonsterLayer.h"
#include "battle/save/GameSaveManager.h"
#include "battle/skills/LeaderBonuses.h"
#include "battle/team/Teammate.h"
#include "battle_scene/GamePlayBackgroundLayer.h"
#include "battle_scene/GameScene.h"
#include "battle_scene/WidgetLayer.h"
#include "battle_scene/team/GamePlayTeammatesBar.h"
#include "data/MonsterMasterList.h"
#include "data/TextHelpers.h"
#include "engine/actions/Actions.h"

namespace emberlyn {

namespace {

constexpr char kQuestMusic[] = "bgm_quest.m4a";
constexpr char kBossMusic[] = "bgm_quest_boss.m4a";
constexpr char kLossMusic[] = "bgm_lose.m4a";

constexpr float kWalkSeconds = 1.8f;
constexpr float kTutorialAdvanceDelay = 0.5f;

void playMusic(const char* track) {
    SoundHelper::sharedInstance().playOrReplaceBgMusic(track);
}

}  // namespace

Game::Game() = default;
Game::~Game() = default;

Ref<Game> Game::create(GameScene* scene, GameData* data, bool restored) {
    return createNode<Game>(scene, data, restored);
}

bool Game::init(GameScene* scene, GameData* data, bool restored) {
    if (!Node::init()) return false;
    scene_ = scene;
    data_ = data;
    leaderBonuses_ = std::make_unique<LeaderBonuses>(*this);
    scene->addChild(this);
    buildLayers(restored);
    if (restored) {
        restoreSavedStep();
    } else {
        lesson_.begin();
    }
    return true;
}

void Game::buildLayers(bool restored) {
    background_ = scene_->addChild(GamePlayBackgroundLayer::create(data_));
    if (restored) background_->onMoveFrontFinished();
    background_->setPosition(0, 350);
    // The layers are drawn in this order. Those made early reach the later ones through the
    // controller, once all five stand.
    monsterLayer_ = scene_->addChild(MonsterLayer::create(data_, *this));
    teammatesBar_ = scene_->addChild(GamePlayTeammatesBar::create(data_, *this));
    controlPanel_ = scene_->addChild(Grid33::create(data_, restored, *this));
    widgetLayer_ = scene_->addChild(WidgetLayer::create(data_, *this));
}

void Game::restoreSavedStep() {
    using enum GameState;
    const GameState state = data_->gameState;
    // In these states the touched points still describe a path to be finished or fought out, so
    // they survive the restore.
    const bool pathUnderWay = state == Dragging || state == TouchEnded || state == AttacksReady;

    monsterLayer_->refreshBufferToPlayerIcon(false);
    // A battle saved in WavePrepare gets its enemies from prepareWave instead.
    if (pathUnderWay || state == PlayerTurn || state == PlayerDead) restoreWave();
    if (!pathUnderWay) {
        // Points left from a path already used up must not run into the next one.
        data_->removeAllTouchedPtsOrderInOneTurn();
        data_->extraComboRegenOrder.clear();
        return;
    }

    if (state != AttacksReady) controlPanel_->recountCollectedRuns();
    controlPanel_->getJoinAttributePanelLayer()->drawExtraComboPath();
    controlPanel_->showRestoredAttackScores();
}

void Game::restoreWave() {
    monsterLayer_->showMonstersAtCurrentWaveShouldAnimate(false);
    for (Monster* monster : monsterLayer_->getAllAliveMonsters()) {
        monster->fadeInBars(0, 0);
        monster->setCoolDownToAttackLeft(monster->getCoolDownToAttackLeft());
        monster->updateHPBarShouldAnimate(false);
    }
    if (const Monster* target = monsterLayer_->getTargetedMonster()) {
        monsterLayer_->showTargetSpriteAtMonster(target, true);
    }
    monsterLayer_->refreshMonsterDebufferToAllAliveMonsters();
}

void Game::start(bool restored) {
    teammatesBar_->executeLeaderSkill(restored);
    // The attacks are rebuilt from the saved path, because an empty list at AttacksReady would end
    // the player's turn at once.
    if (restored && data_->gameState == GameState::AttacksReady) {
        gameFlowAction(touchedOrderToPlayerAttacks(data_->allTouchedPtsOrderInOneTurn));
    } else if (data_->mayPlayerMove() && monsterLayer_->aliveMonstersCount() == 0) {
        // Saved between a skill's lethal hit and the end of the wave.
        onAllMonsterDeadInOneWave();
    } else {
        gameFlowAction();
    }
}

void Game::moveTo(GameState state, const PlayerAttacks& attacks) {
    data_->gameState = state;
    gameFlowAction(attacks);
}

void Game::gameFlowAction(const PlayerAttacks& attacks) {
    using enum GameState;
    // Handlers may call moveTo, which enters this switch again before the outer call has returned.
    // Each case therefore returns directly, and code placed after the switch could find a later
    // state than the one it was entered with.
    switch (data_->gameState) {
        case WavePrepare: return prepareWave();
        case WaveShown: return onWaveShown();
        case PlayerTurn: return newTurnStart();
        case Dragging:
        case TouchEnded: return finishInterruptedPath();
        case AttacksReady:
            // A path without attacks skips the teammates' animations and goes on to the check for
            // living enemies.
            if (attacks.empty()) return playerTurnFinished();
            return controlPanel_->playerOrderTeammateAnimationWithAttacks(attacks);
        case TeammatesAttacking: return controlPanel_->teammatesAttackMonstersAnimation();
        case MonstersTurn: return monsterLayer_->checkShouldExecuteDebuffersToAllMonsters();
        case TurnOver: return moveTo(PlayerTurn);
        case QuestWon: return playerWinQuestAction();
        case PlayerDead: return gameOver();
        case WaveCleared:
            if (isLastWave()) return moveTo(QuestWon);
            // Raised before prepareWave saves, so a restored battle starts at the new wave. With a
            // maxWave of 5, clearing wave 4 leads to wave 5, and clearing wave 5 wins.
            ++data_->currentWave;
            return moveTo(WavePrepare);
        case Continue: return continueAction();
        case None: return;
    }
}

bool Game::isLastWave() const {
    return data_->currentWave >= data_->maxWave;
}

void Game::prepareWave() {
    GameSaveManager::saveGameWithData(data_);
    if (isLastWave()) {
        playMusic(kBossMusic);
        scene_->hasBgMusic = true;
        scene_->bgMusicName = kBossMusic;
    }
    // The flow then rests in WavePrepare until oneWaveMonstersDidShow is called. The UI stays
    // disabled until handBoardToPlayer turns it on again.
    scheduleOnce("ready", kWalkSeconds,
                 [this] { monsterLayer_->showMonstersAtCurrentWaveShouldAnimate(true); });
    widgetLayer_->disableAllUI();
    widgetLayer_->prepareWave();
    background_->moveFrontAnimated();
}

void Game::oneWaveMonstersDidShow() {
    moveTo(GameState::WaveShown);
}

void Game::onWaveShown() {
    std::vector<int> seen;
    for (const Monster* monster : monsterLayer_->getAllAliveMonsters()) {
        seen.push_back(sToI(monster->monsterID));
    }
    MonsterMasterList& masterList = MonsterMasterList::sharedList();
    masterList.updateCollectionStatus(seen, CollectionStatus::Seen);
    // Stored before the preemptive skills, so the enemies count as seen even if the team falls to
    // one.
    masterList.saveCollection();

    controlPanel_->resetHPEffectScore();
    monsterLayer_->checkShouldExecutePreemptiveSkill();
}

void Game::startWave() {
    moveTo(GameState::PlayerTurn);
}

void Game::newTurnStart() {
    handBoardToPlayer();
    // A board without a move would leave the player nothing to do but to leave the quest.
    controlPanel_->getJoinAttributePanelLayer()->dealAnewWhenWithoutMove();
    // Saved after a possible new deal, so that a restored turn has a board with a move.
    GameSaveManager::saveGameWithData(data_);
    lesson_.showStep();
}

// Serves a new turn and a refused path alike. The old points are cleared before touches are
// allowed, so the next path starts empty.
void Game::handBoardToPlayer() {
    widgetLayer_->enableAllUI();
    controlPanel_->dimWholeScreen(false);
    controlPanel_->clearTouchPointOrder();
    controlPanel_->setPanelTouchEnabled(true);
    controlPanel_->backgroundKeepGlowing(true);
}

// Picks up a battle found in Dragging or TouchEnded, as after a restore, and finishes the path as
// if the touch had just ended.
void Game::finishInterruptedPath() {
    controlPanel_->dimWholeScreen(false);
    controlPanel_->resetHPEffectScore();
    JoinAttributePanelLayer* board = controlPanel_->getJoinAttributePanelLayer();
    board->scheduleFirstJointRegenProgress();
    board->touchEndedAction();
}

void Game::receivedControlPanelEventWithPerPlayerAttack(const PlayerAttack& run) {
    controlPanel_->playerOrderTeammateAnimationPerAttack(run);
}

void Game::receivedControlPanelEventWithPlayerAttacks(const PlayerAttacks& attacks) {
    // Set without moveTo, so that the save and the lesson's check come before the attacks begin.
    data_->gameState = GameState::AttacksReady;
    GameSaveManager::saveGameWithData(data_);
    if (!lesson_.acceptsPath(pointIDsOf(data_->allTouchedPtsOrderInOneTurn))) {
        return takeTurnBack();
    }
    if (lesson_.isOn()) {
        lesson_.clearStep();
        // The attacks do not wait for the lesson: they start right below, and its next step
        // follows half a second later.
        runAction(act::after(kTutorialAdvanceDelay, [this] { lesson_.nextStep(); }));
    }
    gameFlowAction(attacks);
}

/// For a path that is not the one that the lesson asks for.
void Game::takeTurnBack() {
    teammatesBar_->unHighLightLeaderSkillAttributeBar();
    // Going through moveTo would run newTurnStart, which may deal a new board and would save and
    // show the step again.
    data_->gameState = GameState::PlayerTurn;
    controlPanel_->resetHPEffectScore();
    handBoardToPlayer();
    lesson_.refusePath();
}

void Game::onPlayerOrderTeammateAnimationFinished() {
    moveTo(GameState::TeammatesAttacking);
}

void Game::onAllTeammatesFinishedAttack() {
    playerTurnFinished();
}

void Game::playerTurnFinished() {
    // Checked first, so that a beaten wave does not get an enemies' turn.
    if (monsterLayer_->aliveMonstersCount() == 0) return onAllMonsterDeadInOneWave();
    moveTo(GameState::MonstersTurn);
}

void Game::onAllDebuffersToAllMonstersFinishExecuted() {
    // The cool-downs are updated first, so the check for attackers sees this turn's values.
    monsterLayer_->updateMonsterCoolDown();
    monsterLayer_->checkMonstersWillAttack();
}

void Game::onOneWholeTurnFinished() {
    monsterLayer_->checkShouldHideTargetSpriteWhenOneMonsterLeft();
    // Counted before TurnOver leads to newTurnStart and its save, so the saved turn already holds
    // the reduced cool-downs and buffers.
    countTeamTurn();
    moveTo(GameState::TurnOver);
}

void Game::onAllMonsterDeadInOneWave() {
    // A late report finds the next wave alive, or the quest won.
    if (monsterLayer_->aliveMonstersCount() > 0 || data_->gameState == GameState::QuestWon) return;

    data_->totalTurnHaveMonsterAttackInOneWave = 0;
    teammatesBar_->resetActiveSkillExecuteCountForAllTeammates();
    controlPanel_->dimWholeScreen(true);
    controlPanel_->resetHPEffectScore();
    widgetLayer_->disableAllUI();
    controlPanel_->clearTouchPointOrder();
    // Set first, so that refreshing the icons does not save a player's turn without enemies.
    data_->gameState = GameState::WaveCleared;
    // This way out skips onOneWholeTurnFinished, so the turn that cleared the wave is counted
    // here.
    countTeamTurn();
    gameFlowAction();
}

/// What the end of a turn and the end of a wave both count down.
void Game::countTeamTurn() {
    monsterLayer_->newTurnStart();
    teammatesBar_->reduceTeammatesSkillCoolDown();
    teammatesBar_->checkTeammatesShouldEnableSkill();
    teammatesBar_->unHighLightLeaderSkillAttributeBar();
    controlPanel_->buffersToPlayerOnOneTurnFinished();
    controlPanel_->monsterDebuffersOnOneTurnFinished();
}

void Game::onPlayerDead() {
    controlPanel_->clearTouchPointOrder();
    moveTo(GameState::PlayerDead);
}

void Game::gameOver() {
    // A battle closed at the continue popup is saved as PlayerDead and comes back to this step.
    GameSaveManager::saveGameWithData(data_);
    widgetLayer_->disableAllUI();
    widgetLayer_->playLossAnimation();
    // A lesson that leaves at a loss gets neither the continue popup nor the loss music.
    if (lesson_.leavesAtLoss()) return scene_->toMainPage();
    widgetLayer_->showContinuePopup();
    playMusic(kLossMusic);
}

void Game::onContinue() {
    moveTo(GameState::Continue);
}

void Game::continueAction() {
    // The loss music replaced the wave's track, so the one for the current wave is chosen again.
    playMusic(isLastWave() ? kBossMusic : kQuestMusic);
    widgetLayer_->removeLossAnimation();
    // Bonuses that a fallen team had, or that a full one lacked, change with the fill itself.
    leaderBonuses_->fillHP();
    controlPanel_->updateHPBarWithHP(data_->getCurrentHP(), 0, /*force=*/true);
    // Continuing closes the turn in which the team fell: the countdowns run once, currentWave
    // stays, and TurnOver hands the board back to the player.
    onOneWholeTurnFinished();
}

void Game::playerWinQuestAction() {
    // Saved as QuestWon, so a restored battle shows the win again and does not replay the last
    // wave.
    GameSaveManager::saveGameWithData(data_);
    widgetLayer_->disableAllUI();
    widgetLayer_->playWinAnimation();
    widgetLayer_->showGameTipsAlert();
}

// This and the handlers below pass the widgets' reports straight to the scene and leave the
// battle's state as it is.
void Game::onReceivingWidgetLeave() {
    scene_->onLeave();
}

void Game::onReceivingWidgetLoss() {
    scene_->onLoss();
}

void Game::onReceivingWidgetWin() {
    scene_->onWin();
}

void Game::onContinueButtonClick() {
    scene_->onContinueButtonClick();
}

}  // namespace emberlyn
