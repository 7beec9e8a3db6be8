#pragma once

#include <string>
#include <vector>

#include "data/Attribute.h"
#include "engine/scene/Node.h"

namespace emberlyn {

class Game;
class TeammateLightEffectNode;
class TeammateMenuItemSprite;
class TeammateSkillAttributeBar;
class TeammateSkillManager;

/// What a teammate is made from, be it a quest's start or a saved battle. The default is an empty
/// slot.
struct TeammateProfile {
    int level = 0;
    int hp = 0;
    int attack = 0;
    int defend = 0;
    int recovery = 0;
    std::vector<Attribute> attributes{};
    std::vector<Faction> factions{};
    std::string teammateID{};  ///< The monster kind; empty for an empty slot.
    std::string playerTeammateID{};
    std::string leaderSkillID{};
    std::string activeSkillID{};
    int coolDown = 0;
    std::string name{};
};

/// One member of the team in battle, or the helper: its stats with the multipliers that skills put
/// on them, the charge of its active skill, and its portrait. The node's tag is its slot.
class Teammate final : public Node {
public:
    static constexpr int kLeaderSlot = 0;
    static constexpr int kHelperSlot = 5;
    static constexpr float kPortraitScale = 0.78f;
    /// The type of the tutorial battle that teaches active skills.
    static constexpr int kSkillLessonType = 5;

    static Ref<Teammate> create(const TeammateProfile& profile);
    bool init(const TeammateProfile& profile);

    bool isEmpty() const { return teammateID.empty(); }
    /// An exact match: reading None as "any" is the caller's business.
    bool haveAttribute(Attribute attribute) const;
    bool haveFaction(Faction faction) const;
    /// Whether either list names one of this teammate's own, or holds None for "any".
    bool matches(const std::vector<Attribute>& attributes,
                 const std::vector<Faction>& factions) const;
    /// The last of its attributes; None for an empty slot.
    Attribute getAttackAttribute() const;

    int getBufferHP() const;
    /// The buffered HP as it would be with another leader factor.
    int getBufferHPWithLeaderFactor(float leaderFactor) const;
    int getBufferRecoveryPower() const;

    /// Switches the active skill's charge on or off.
    void setEnable(bool enable);
    void checkShouldEnableSkill();
    void reduceSkillCoolDown();
    void resetTeammateAttack();
    void resetActiveSkillExecuteCount();

    // Both are null for an empty slot.
    TeammateSkillManager* getLeaderSkillManager() const;
    TeammateSkillManager* getActiveSkillManager() const;
    /// `hpFollowsMaximum`: a skill that raises the maximum HP also fills the HP.
    void executeLeaderSkill(bool hpFollowsMaximum);
    void removeLeaderSkill();
    void executeActiveSkill();

    /// Rebuilds the row of attributes that the leader skill counts, if it counts any.
    void checkShouldAddSkillUI();
    void refreshZOrderToZero();

    TeammateMenuItemSprite* getTeammateBtn() const;
    // Each is null for an empty slot.
    TeammateLightEffectNode* getTeammateLightEffectNode() const;
    /// The picture that flashes over the portrait as the skill becomes ready.
    Node* getReadyFlash() const;
    TeammateSkillAttributeBar* getSkillAttributeBar() const;

    /// Whether this is the leader while the skill lesson runs.
    bool isInSkillLesson() const;
    /// Null until the teammates bar has brought it into a battle.
    Game* getGame() const { return game_; }
    void joinBattle(Game& game) { game_ = &game; }

    std::string teammateID;
    std::string playerTeammateID;
    std::string teammateName;
    std::string activeSkillID;
    std::string leaderSkillID;
    std::vector<Attribute> teammateAttributes;
    std::vector<Faction> teammateFactions;

    int level = 0;
    int hp = 0;
    int baseAttack = 0;
    int recoveryPower = 0;
    int defend = 0;
    int totalAttack = 0;      ///< The attack gathered this turn.
    int attributeAttack = 0;  ///< The part of it that came from runs, before combos.
    bool shouldAttackAllMonsters = false;

    int initialSkillCoolDown = 0;
    int skillCoolDown = 0;
    int currentSkillCoolDown = 0;
    bool isActiveSkillActive = false;
    int activeTurnDelaySkillExecuteCount = 0;  ///< Skills used since the wave began.
    int totalTurnHaveMonsterAttackWhenExecuteActiveTurnDelaySkill = 0;

    float leaderSkillBufferHPFactor = 1;
    float leaderSkillBufferAttackFactor = 1;
    float leaderSkillBufferRecoveryFactor = 1;
    float activeSkillBufferHPFactor = 1;
    float activeSkillBufferAttackFactor = 1;
    float activeSkillBufferRecoveryFactor = 1;
    bool isBufferingWithAttackAttackUpSkill = false;
    bool isBufferingWithHPUpSkill = false;

    bool isLeader = false;
    bool isFriend = false;        ///< A helper whose leader skill counts.
    int originTeammateIndex = 0;  ///< The slot it left when a skill made it the leader.

private:
    bool hasActiveSkill() const { return !isEmpty() && !activeSkillID.empty(); }
    void setup();
    void addAttributeBarWithAttributes(const std::vector<Attribute>& attributes);
    void clickTeammate();

    Game* game_ = nullptr;
};

}  // namespace emberlyn
