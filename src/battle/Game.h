#pragma once

#include <memory>

#include "battle/board/PlayerAttack.h"
#include "engine/scene/Node.h"
#include "tutorial/BattleLesson.h"

namespace emberlyn {

class GameData;
class GamePlayBackgroundLayer;
class GamePlayTeammatesBar;
class GameScene;
class Grid33;
class LeaderBonuses;
class MonsterLayer;
class WidgetLayer;
enum class GameState;

/// Runs one battle. It builds the battle's layers and drives them as a state machine: each layer
/// calls back when its part of a step is done, and that moves the machine to the next step.
class Game final : public Node {
public:
    /// Adds the controller and the five layers to `scene`. Each layer is handed the controller, or
    /// the part of it that it works with, as it is made.
    static Ref<Game> create(GameScene* scene, GameData* data, bool restored);
    Game();
    ~Game() override;

    bool init(GameScene* scene, GameData* data, bool restored);

    GameData* getGameData() const { return data_; }
    MonsterLayer* getMonsterLayer() const { return monsterLayer_; }
    GamePlayTeammatesBar* getTeammatesBar() const { return teammatesBar_; }
    Grid33* getControlPanel() const { return controlPanel_; }
    WidgetLayer* getWidgetLayer() const { return widgetLayer_; }
    const BattleLesson& getLesson() const { return lesson_; }
    LeaderBonuses& getLeaderBonuses() const { return *leaderBonuses_; }

    /// Runs the leader skills and takes the first step.
    void start(bool restored);
    /// Does the work of the current state.
    void gameFlowAction(const PlayerAttacks& attacks = {});

    // From the monster layer.
    void oneWaveMonstersDidShow();
    void startWave();
    void onAllDebuffersToAllMonstersFinishExecuted();
    void onOneWholeTurnFinished();
    /// Ends the wave. Whoever else reports the same wave afterwards is ignored.
    void onAllMonsterDeadInOneWave();

    // From the board and the control panel.
    void receivedControlPanelEventWithPerPlayerAttack(const PlayerAttack& run);
    void receivedControlPanelEventWithPlayerAttacks(const PlayerAttacks& attacks);
    void onPlayerOrderTeammateAnimationFinished();
    void onAllTeammatesFinishedAttack();
    void onPlayerDead();

    // From the battle scene and the heads-up display.
    void onContinue();
    void onReceivingWidgetLeave();
    void onReceivingWidgetLoss();
    void onReceivingWidgetWin();
    void onContinueButtonClick();

private:
    void buildLayers(bool restored);
    void restoreSavedStep();
    void restoreWave();
    void moveTo(GameState state, const PlayerAttacks& attacks = {});

    void prepareWave();
    void onWaveShown();
    void newTurnStart();
    void handBoardToPlayer();
    void finishInterruptedPath();
    void takeTurnBack();
    void playerTurnFinished();
    void countTeamTurn();
    void gameOver();
    void continueAction();
    void playerWinQuestAction();
    bool isLastWave() const;

    GameScene* scene_ = nullptr;
    GameData* data_ = nullptr;
    BattleLesson lesson_;
    std::unique_ptr<LeaderBonuses> leaderBonuses_;
    GamePlayBackgroundLayer* background_ = nullptr;
    MonsterLayer* monsterLayer_ = nullptr;
    GamePlayTeammatesBar* teammatesBar_ = nullptr;
    Grid33* controlPanel_ = nullptr;
    WidgetLayer* widgetLayer_ = nullptr;
};

}  // namespace emberlyn
