#pragma once

#include <functional>
#include <string>
#include <vector>

#include "battle/enemies/Monster.h"
#include "engine/scene/Layer.h"
#include "engine/services/NotificationCenter.h"

namespace emberlyn {

class BufferToPlayerBoard;
class Game;
class GameData;
class Grid33;
class Sprite;
class SpriteBatch;
class Teammate;
struct ESkill;
struct PSkill;

/// The enemies' side of the battle. It shows the current wave, keeps the player's target, runs the
/// debuffs, the enemies' turn and their preemptive skills, and collects what the dead ones drop.
class MonsterLayer final : public Layer {
public:
    /// The picture batches that the effects draw into; the values are their tags.
    enum class Batch {
        CaptureRing1 = 1001,
        CaptureRing2 = 1002,
        CaptureRing3 = 1003,
        CaptureCircle = 1004,
        CaptureGlow = 1005,
        CaptureLaser = 1006,
        CaptureEnergyBall = 1007,
        DarkHit = 1011,
        WaterHit = 1012,
        WoodHit = 1013,
        ClockFace = 1015,
        ClockHand = 1016,
        Coin = 1017,
    };

    static Ref<MonsterLayer> create(GameData* data, Game& game);
    bool init(GameData* data, Game& game);

    GameData* getGameData() const { return data_; }
    Game& getGame() const { return *game_; }

    /// Sets up and places the current wave. With `animate` the enemies fade in one by one, and
    /// then the controller is told.
    void showMonstersAtCurrentWaveShouldAnimate(bool animate);
    /// Tells the game that the whole wave is dead.
    void toNexTurn();
    float getViewHeight() const;
    float getViewHeightWithoutTeammateBar() const;

    std::vector<Monster*> getAllAliveMonsters() const;
    int aliveMonstersCount() const;
    int attackingMonstersCount() const;
    std::vector<Monster*> getAllAliveMonstersWithAttribute(Attribute attribute) const;
    /// A 0 among `attributes` means any.
    std::vector<Monster*> getAllAliveMonstersWithAttributes(
        const std::vector<Attribute>& attributes) const;
    int numOfMonstersInCurrentWaveWithAttribute(Attribute attribute) const;
    Monster* getWeakestAliveMonsterWithAttribute(Attribute attribute) const;
    Monster* getAutoTargetMonsterWithTeammate(const Teammate* teammate) const;
    Monster* getAutoTargetMonsterWithAttribute(Attribute attribute) const;
    bool isDebufferTypeAlreadyInAllAliveMonsters(MonsterDebufferType type) const;
    int totalDebuffersToAllMonstersCount() const;
    bool isCapturingMonsters() const;

    /// The player's choice; null when there is none or it is dead.
    Monster* getTargetedMonster() const;
    void onClickMonster(Monster* monster);
    /// Forgets the choice and hides the ring, if that enemy is the target.
    void dropTarget(const Monster& monster);
    void showTargetSpriteAtMonster(const Monster* monster, bool show);
    void fadeOutTargetSprite(float duration);
    void checkShouldHideTargetSpriteWhenOneMonsterLeft();

    /// The debuff phase that opens the enemies' turn.
    void checkShouldExecuteDebuffersToAllMonsters();
    /// Lets every living enemy execute its debuffs; returns how many had any.
    int checkShouldexecuteDebuffersForAllMonsters();
    void onOneDebufferFinishedExecutedBeforeMonsterAttack();
    void updateMonsterCoolDown();
    void newTurnStart();
    void refreshMonsterDebufferToAllAliveMonsters();
    void refreshBufferToPlayerIcon(bool animateLast);

    /// Lets each enemy whose cool-down ran out act, and ends the turn unless a side has fallen.
    void checkMonstersWillAttack();
    /// Lets each enemy of a new wave use a preemptive skill, then starts the wave.
    void checkShouldExecutePreemptiveSkill();
    std::string getSuggestedESkill(const Monster& monster) const;
    /// Empty for no skill.
    std::string getSuggestedPSkill(const Monster& monster) const;

    void playMonsterBeingNormalHitEffect(Monster* monster, Attribute attribute);
    void playTurnDelayEffectAtMonster(Monster* monster);
    /// Pops `damage` over the enemy and moves its HP bar.
    void showDamageAtMonster(Monster* monster, int damage);
    static float getCaptureAnimationRescaleFactor(const Monster& monster);

    void collectCreditProgress(Monster* monster);
    void captureProgress(Monster* monster);
    void onCaptureProgressFinished(Monster* monster);

    Sprite* getTargetSprite() const;
    Sprite* getTargetSpriteInner() const;
    BufferToPlayerBoard* getBufferToPlayerBoard() const;
    SpriteBatch* getBatchNode(Batch batch) const;
    Node* getParticleBatchNode() const;

private:
    void buildRelationGraph();
    void buildTargetRing();
    void addBatch(Batch batch, const std::string& picture, int zOrder);
    void placeMonsters(float baseLine);
    void onAllDebuffersExecuted();
    Grid33& controlPanel() const;

    // The enemies' turn and the preemptive phase, in MonsterLayerTurn.cpp.
    void beginActing();
    Monster* nextActor();
    void announceSkill(Monster& monster, const std::string& description, float delay,
                       std::function<void()> effect);
    void showESkillDialog(const std::string& text);

    void onMonsterStartAttack();
    void useESkill(Monster& monster, const ESkill& skill);
    /// Hits the player `hits` times. Fighting will counts even against damage that is not
    /// reducible.
    void attackPlayer(Monster& monster, int damage, int hits, bool reducible);
    void playMultipleHitSparks();
    void endAction(Monster& monster, float pause);

    void onMonsterStartPreemptiveAttack();
    void usePSkill(Monster& monster, const PSkill& skill);
    void lowerPlayerHPTo(Monster& monster, int hp);

    void healPlayer(float factor);
    void setPlayerHP(int hp);
    void addTileRegenBuffer(Attribute attribute, float factor, int turns, bool countsThisTurn);

    GameData* data_ = nullptr;
    Game* game_ = nullptr;
    Subscription hintSubscription_;
    int turnDamageTaken_ = 0;
    int pendingDebufferCount_ = 0;
    std::vector<Ref<Monster>> actingMonsters_;
    int actingMonsterIndex_ = -1;
};

}  // namespace emberlyn
