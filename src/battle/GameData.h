#pragma once

#include <string>
#include <vector>

#include "battle/BufferToPlayer.h"
#include "battle/board/GridPoint.h"
#include "data/Attribute.h"
#include "engine/scene/Node.h"

namespace emberlyn {

class Monster;
class Teammate;

/// The step of the battle flow that comes next. The numbers are stored in the saved battle.
enum class GameState {
    None = 0,
    WavePrepare = 1,
    WaveShown = 2,
    PlayerTurn = 3,
    Dragging = 4,
    TouchEnded = 5,
    AttacksReady = 6,
    TeammatesAttacking = 7,
    MonstersTurn = 8,
    TurnOver = 9,
    QuestWon = 10,
    PlayerDead = 11,
    WaveCleared = 12,
    Continue = 13,
};

/// The whole state of one battle. Every layer of the battle reads and writes this one object, and
/// the saved battle is this object written out.
class GameData final : public Node {
public:
    using Wave = std::vector<Ref<Monster>>;

    static constexpr size_t kTeamSlots = 6;
    static constexpr size_t kHelperSlot = 5;
    /// The widths, in bytes, to which whoever fills the texts below cuts them.
    static constexpr size_t kBackgroundImageIDWidth = 9;
    static constexpr size_t kTextWidth = 99;

    static Ref<GameData> create();
    GameData();
    ~GameData() override;

    int getCurrentHP() const { return currentHP_; }
    /// Caps at `totalBufferHP`; callers keep it at 0 or above.
    void setCurrentHP(int hp);

    /// Sums over the whole team, before and after the skills' multipliers.
    int getCombinedHPFromAllTeammates() const;
    int getCombinedBufferHPFromAllTeammates() const;
    int getCombinedRecoveryFromAllTeammates() const;
    int getCombinedBufferRecoveryFromAllTeammates() const;
    /// Sets the four HP and recovery totals from the team, and fills the HP.
    void startWithFullHP();

    /// Appends the waves and sets `maxWave`.
    void setMonsters(const std::vector<Wave>& waves);
    /// Empty when `currentWave` names no wave.
    const Wave& getCurrentWaveMonsters() const;
    void addCapturedMonster(Ref<Monster> monster);

    /// Appends a copy with the next `index`. The reference holds until the list changes again.
    BufferToPlayer& addBufferToPlayer(const BufferToPlayer& buffer);
    bool isBufferTypeAlreadyInPlayer(BufferToPlayerType type) const;

    void setRegenAttributes(std::vector<Attribute> list) { regenAttributes = std::move(list); }
    bool regenAttributesHaveAttribute(Attribute attribute) const;
    void addTouchedGridPointToAllTouchedPtsOrderInOneTurn(const GridPoint& point);
    void removeAllTouchedPtsOrderInOneTurn() { allTouchedPtsOrderInOneTurn.clear(); }
    /// The board's points of those ids, as they are now.
    std::vector<GridPoint> pointsWithIDs(const std::vector<int>& ids) const;

    /// It is the player's turn and no path is under way. A tap that joined nothing leaves the state
    /// at `TouchEnded` although the turn goes on, so the state alone does not tell.
    bool mayPlayerMove() const;

    /// True, with a log line for each reason, when no battle can be played from this state.
    bool gameDataHaveError() const;

    // The team.
    int totalHP = 0;
    int totalBufferHP = 0;  ///< The maximum HP, with the skills' multipliers.
    int totalTeammateRecovery = 0;
    int totalTeammateBufferRecovery = 0;
    int playerHPToAdd = 0;  ///< This turn's heal from heart runs, before combos.
    /// Slot 0 is the leader and slot 5 the helper; an empty slot has an empty id.
    std::vector<Ref<Teammate>> teammates;
    std::vector<BufferToPlayer> buffersToPlayer;

    // Waves and turns.
    std::vector<Wave> perWaveMonsters;
    int currentWave = 1;  ///< Counted from 1.
    int maxWave = 0;
    int level = 0;
    bool isAttackTargetSet = false;
    int attackTargetIndex = 0;
    int totalTurnPlayed = 0;
    int totalTurnHaveMonsterAttackInOneWave = 0;
    std::vector<Ref<Monster>> capturedMonsters;
    GameState gameState = GameState::None;

    // The board.
    std::vector<GridPoint> points;  ///< In id order.
    /// The turn order: every point joined this turn, with the orb it had then.
    std::vector<GridPoint> allTouchedPtsOrderInOneTurn;
    /// The live path: ids of the joined points whose orbs have not been dealt again yet.
    std::vector<int> allRemainedTouchedPtsOrderInOneTurn;
    /// Ids of the live path as the finger left it, along which extra combos are dealt.
    std::vector<int> extraComboRegenOrder;
    std::vector<Attribute> regenAttributes;  ///< What new orbs may be; 0 stands for any.
    float touchCountDownSecond = 0;
    float firstJointRegenCoolDownSecond = 0;

    // The quest, the account as the battle began, and the helper.
    std::string backgroundImageID;
    std::string areaID;
    std::string areaName;
    std::string questID;
    std::string questName;
    std::string subQuestID;
    std::string subQuestName;
    int questExp = 0;
    int gemEarned = 0;
    int showingCredit = 0;
    int playerTotalCreditBeforeGameStart = 0;
    int playerExpBeforeGameStart = 0;
    int playerTotalGemBeforeGameStart = 0;
    int playerFptBeforeGameStart = 0;
    int playerMaxFdSlotBeforeGameStart = 0;
    int playerMaxTeamCostBeforeGameStart = 0;
    int playerMaxSpBeforeGameStart = 0;
    std::string friendID;
    std::string friendPlayerID;
    std::string friendName;
    int friendLevel = 0;
    int friendGainedFP = 0;
    int friendMonsterExp = 0;
    int friendMonsterAttack = 0;

private:
    int currentHP_ = 0;
};

}  // namespace emberlyn
