#pragma once

#include <string>
#include <vector>

#include "data/Attribute.h"
#include "engine/base/Value.h"
#include "engine/scene/Node.h"

namespace emberlyn {

class Game;
class GameData;
class Grid33;
class Monster;
class MonsterLayer;
class Teammate;

/// A stat of a teammate, as the skill tables number it.
enum class Ability { HP = 1, Attack = 2, Recovery = 4 };

/// The base of every active and leader skill: its owner, its table entry with the parameters that
/// most kinds share, and the way to the battle it acts in. A missing key reads as 0 or as empty.
class TeammateSkill : public Node {
public:
    bool init(Teammate* owner, const Value& skillData);

    virtual void executeSkill() {}

    /// The "skillsubtype" word; empty without one.
    std::string getSubType() const { return skillData_["skillsubtype"].asString(); }

    float affectedFactor = 0;
    std::vector<Ability> affectedTeammateAbilities;
    std::vector<Attribute> affectedTeammateAttributes;
    std::vector<Faction> affectedTeammateFactions;
    std::vector<Attribute> affectedMonsterAttributes;

protected:
    virtual void loadSkillParameters();
    const Value& skillData() const { return skillData_; }
    template <class Enum>
    std::vector<Enum> listAt(std::string_view key) const {
        std::vector<Enum> list;
        for (const Value& entry : skillData_[key].asArray()) {
            list.push_back(static_cast<Enum>(entry.asInt()));
        }
        return list;
    }

    Teammate& owner() const { return *owner_; }
    Game& game() const;
    GameData& gameData() const;
    Grid33& controlPanel() const;
    MonsterLayer& monsterLayer() const;

    /// The first listed teammate attribute, or else the owner's own.
    Attribute attackAttribute() const;
    /// What a blow of `base` in the attack attribute does to `target`, after its defence.
    int damageTo(const Monster& target, int base) const;
    /// `value` times the factor, in single precision and cut toward zero.
    int timesFactor(int value) const;

private:
    Teammate* owner_ = nullptr;
    Value skillData_;
};

}  // namespace emberlyn
