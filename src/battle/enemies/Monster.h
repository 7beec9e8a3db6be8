#pragma once

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "battle/enemies/MonsterDebuffer.h"
#include "battle/enemies/SkillSchedule.h"
#include "data/Attribute.h"
#include "engine/scene/Node.h"

namespace emberlyn {

class GamePlayMonsterStatusBar;
class MenuItemSprite;
class MonsterCoolDownBar;
class MonsterDebufferBoard;
class MonsterLayer;
class SpriteBatch;

enum class CaptureStatus { NothingToDrop = 1, Pending = 2, Running = 3, Done = 4 };

enum class MonsterSize { Unknown = 0, Small = 1, Medium = 2, Large = 3 };

/// What an enemy is made from, be it a quest's round or a saved battle.
struct MonsterTraits {
    int level = 0;
    int hp = 0;
    int attack = 0;
    int defend = 0;
    int initialCoolDown = 0;
    int coolDown = 0;
    Attribute attribute{};
    std::string monsterID{};
    std::string captureMonsterID{};  ///< Empty when no monster drops.
    int credit = 0;
    std::string pSkillInfo{};
    std::string eSkillInfo{};
    std::string usedESkillInfo{};  ///< Skill names joined by ",".
};

/// One enemy of a wave: its numbers, drop, debuffs and skill schedules, and the node that shows it.
/// It has no children until its wave is shown. Its tag is then its position in the wave.
class Monster final : public Node {
public:
    static Ref<Monster> create(const MonsterTraits& traits);
    bool init(const MonsterTraits& traits);

    /// Builds the picture and the bars for `layer`, which shows it and runs its turns, and takes
    /// the `debuffers` it holds as children.
    void setup(MonsterLayer& layer);

    int getCurrentHP() const { return currentHP_; }
    bool isAlive() const { return currentHP_ > 0; }
    /// Does not clamp. The bar follows on `updateHPBarShouldAnimate`.
    void setCurrentHP(int value);
    void reduceHPBy(int amount);
    /// Moves the bar to the current HP. A bar that reaches 0 starts the enemy's death.
    void updateHPBarShouldAnimate(bool animate);
    void removeIfNoHP();

    int getCoolDownToAttackLeft() const { return coolDownToAttackLeft_; }
    void setCoolDownToAttackLeft(int turns);
    /// Counts one turn down, and sets `willAttack` when the wait is over.
    void updateCoolDown();
    void newTurnStartMonsterCoolDownUpdate();

    /// Adds a copy of `debuffer`.
    void addDebuffer(const MonsterDebuffer& debuffer);
    void removeDebuffer(MonsterDebuffer& debuffer);
    bool haveDebuffer() const { return !debuffers.empty(); }
    bool haveDebufferWithType(MonsterDebufferType type) const;
    /// Executes each debuff once; false when there was none.
    bool checkShouldExecuteDebuffers();
    void refreshMonsterDebufferIcon(bool animateLast);

    const std::string& getPSkillInfo() const { return pSkillInfo_; }
    const std::string& getESkillInfo() const { return eSkillInfo_; }
    const std::vector<PSkillPacket>& getPSkillPackets() const { return pSkillPackets_; }
    const std::vector<ESkillPacket>& getESkillPackets() const { return eSkillPackets_; }

    // Each is null before `setup`.
    GamePlayMonsterStatusBar* getStatusBar() const;
    MonsterCoolDownBar* getMonsterCoolDownBar() const;
    MonsterDebufferBoard* getMonsterDebufferBoard() const;
    MenuItemSprite* getMonsterBtn() const;
    SpriteBatch* getHitBatchNode() const;
    Node* getOneHitKillIndicator() const;
    /// The layer given to `setup`; an enemy is not asked for it before.
    MonsterLayer& getLayer() const { return *layer_; }

    /// The size of the picture. The node itself has none.
    float getPictureWidth() const;
    float getPictureHeight() const;
    /// The node's own size, always 0, is asked for by mistake: this keeps such a call from
    /// building.
    float getWidth() const = delete;
    float getHeight() const = delete;
    /// The picture's position in world space.
    Point getWorldCentre() const;
    /// A random spot of the picture, in this node's space.
    Point getRandomPosition() const;

    void checkShouldAddOneHitKillIndicator();
    void fadeIn(std::function<void()> onFinished, float delay, float duration);
    /// Fades in the HP bar and the counter.
    void fadeInBars(float delay, float duration);
    /// Fades out the HP bar, the counter and the debuff icons.
    void fadeOutBars(float duration);
    void playShakeEffect(float delay);
    /// Shakes and throws sparks, as a teammate's hit lands.
    void shake();

    std::string monsterID;
    int level = 0;
    int hp = 0;  ///< The maximum.
    int attack = 0;
    int defend = 0;
    int currentDefend = 0;
    int initialCoolDownToAttack = 0;
    int coolDownToAttack = 0;
    bool willAttack = false;
    Attribute monsterAttribute{};
    Attribute monsterOriginalAttribute{};
    MonsterSize monsterSize = MonsterSize::Unknown;
    std::string captureMonsterID;
    int credit = 0;
    bool canCapture = false;  ///< A monster or coins drop.
    CaptureStatus captureStatus = CaptureStatus::NothingToDrop;
    bool isBeingRemoved = false;
    std::set<std::string> usedESkillInfo;
    std::vector<Ref<MonsterDebuffer>> debuffers;

private:
    void buildPicture();
    void buildBars();
    void fadeInOneHitKillIndicator(float delay, float duration);

    MonsterLayer* layer_ = nullptr;
    int currentHP_ = 0;
    int coolDownToAttackLeft_ = 0;
    std::string pSkillInfo_;
    std::string eSkillInfo_;
    std::vector<PSkillPacket> pSkillPackets_;
    std::vector<ESkillPacket> eSkillPackets_;
};

}  // namespace emberlyn
