#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "battle/skills/LeaderSkillSubType.h"
#include "data/Attribute.h"
#include "engine/scene/Node.h"

namespace emberlyn {

class Monster;
class Teammate;
class TeammateActiveSkill;
class TeammateLeaderAttributeSkill;
class TeammateLeaderSkill;
class Value;
struct PlayerAttack;

/// Builds a teammate's skill from its table entry on first use, keeps it as a child, and answers
/// the battle's questions about it. A teammate has one for its leader skill and one for its active
/// skill.
class TeammateSkillManager final : public Node {
public:
    static Ref<TeammateSkillManager> create(Teammate* owner);
    bool init(Teammate* owner);

    /// `hpFollowsMaximum`: a skill that raises the maximum HP also fills the HP.
    void executeLeaderSkill(bool hpFollowsMaximum);
    /// Undoes the skill's effect and ends it.
    void removeLeaderSkill();
    /// Ends the bonus that the skill gave for this turn.
    void unBufferLeaderSkill();
    void executeActiveSkill();

    // Both are empty without an active skill.
    std::string getActiveSkillName() const;
    std::string getActiveSkillDescription() const;

    // Each is null until the skill has first run.
    TeammateLeaderSkill* getTeammateLeaderSkill() const;
    TeammateActiveSkill* getTeammateActiveSkill() const;

    /// Null also for a leader skill of another kind.
    TeammateLeaderAttributeSkill* getLeaderAttributeSkill() const;
    LeaderSkillSubType getLeaderSkillSubType() const;
    /// The leader skill's factor, else the active skill's, else 0.
    float getAffectedFactor() const;
    bool isMonsterAttributeInAffectedMonsterAttributes(const Monster& monster) const;
    int getLeaderAttributeSkillComboQuantity() const;
    std::vector<Attribute> getLeaderSkillSpecificAttributes() const;

    // The conditions of the per-turn bonuses, judged on the first `count` attacks.
    bool areLeaderSkillPlayerAttacksEqualOrMoreThanAttributeTypeQuantityWithRange(
        const std::vector<PlayerAttack>& attacks, std::size_t count) const;
    bool areLeaderSkillAllSpecificAttributesInPlayerAttacksWithRange(
        const std::vector<PlayerAttack>& attacks, std::size_t count) const;

    /// Whether the active skill would do nothing if it were used now.
    bool shouldDimActiveDialogButton() const;

private:
    const Value* activeSkillData() const;

    Teammate* owner_ = nullptr;
};

}  // namespace emberlyn
