#pragma once

#include <vector>

#include "battle/skills/TeammateSkill.h"

namespace emberlyn {

/// The base of the skills that the player fires. It carries one use from the "Use" button through
/// the activation show to the effect, and back to the player's turn. The controls stay locked all
/// that way, and a use ends once, when the last of its animations has.
class TeammateActiveSkill : public TeammateSkill {
public:
    /// Locks the controls and starts the activation show, unless the skill is refused.
    void executeSkill() final;
    /// Spends the charge and takes effect. The activation show calls it as it closes.
    void executeLogic();

    /// Whether the skill cannot be used now; it then keeps its charge.
    virtual bool isRefused() const { return false; }
    /// Whether "Use" is dimmed, because the skill would do nothing now.
    virtual bool shouldDim() const { return false; }

    /// Makes this skill a step of `combineSkill`, whose use then waits for its animations too.
    void makeSubSkillOf(TeammateActiveSkill* combineSkill) { root_ = combineSkill; }

protected:
    virtual void applyEffect() = 0;

    /// An effect that outlasts `applyEffect` is put between these two.
    void beginPendingEffect();
    void endPendingEffect();

    /// The "max_turn" of what the skill leaves behind.
    int turns() const { return skillData()["max_turn"].asInt(); }
    const std::string& skillCode() const;
    /// The owner's base stat that the first listed ability names, or `otherwise` for an empty list.
    int ownerStat(int otherwise) const;
    /// The living enemies of the listed attributes, or all of them for an empty list.
    std::vector<Monster*> affectedMonsters() const;
    void healTeam(int amount);

    /// An empty list means any.
    template <class Enum>
    static std::vector<Enum> orAny(std::vector<Enum> list) {
        if (list.empty()) list.push_back(Enum::None);
        return list;
    }

private:
    void onSkillFinishedExecute();

    TeammateActiveSkill* root_ = this;
    int pendingEffects_ = 0;
};

}  // namespace emberlyn
