/*
 * Builds one teammate's leader or active skill from its table entry, keeps it as a tagged child
 * and passes the battle's calls on to it. The first execute call creates the skill and later ones
 * run the same object again. The questions look the child up by tag, so before a skill has run
 * they give null, 0, false or an empty list. The dimming test differs: it builds a skill of its
 * own for the answer.
 */
#include "battle/skills/TeammateSkillManager.h"

#include <algorithm>

#include "battle/enemies/Monster.h"
#include "battle/skills/SkillKinds.h"
#include "battle/skills/TeammateActiveSkill.h"
#include "battle/skills/TeammateLeaderAttributeSkill.h"
#include "battle/skills/TeammateSkillData.h"
#include "battle/team/Teammate.h"

namespace emberlyn {
namespace {

enum ChildTag { kLeaderSkill = 1, kActiveSkill = 2 };

}  // namespace

Ref<TeammateSkillManager> TeammateSkillManager::create(Teammate* owner) {
    return createNode<TeammateSkillManager>(owner);
}

bool TeammateSkillManager::init(Teammate* owner) {
    owner_ = owner;
    return true;
}

void TeammateSkillManager::executeLeaderSkill(bool hpFollowsMaximum) {
    TeammateLeaderSkill* skill = getTeammateLeaderSkill();
    if (!skill) {
        const Value* data = TeammateSkillData::sharedInstance().getLeaderSkillDataWithSkillID(
            owner_->leaderSkillID);
        skill = addChild(createLeaderSkill(owner_, data), 0, kLeaderSkill);
        if (!skill) return;
        // Set before the first run and only on a newly built skill. A later call with another
        // value runs the existing skill with the setting it already has.
        skill->hpFollowsMaximum = hpFollowsMaximum;
    }
    skill->executeSkill();
}

// The bonus has to be undone first, because unBufferLeaderSkill() finds the skill by its tag.
// After the removal, the next executeLeaderSkill() builds a fresh skill.
void TeammateSkillManager::removeLeaderSkill() {
    unBufferLeaderSkill();
    removeChildByTag(kLeaderSkill);
}

// The skill stays a child, so it can be executed again without being rebuilt.
void TeammateSkillManager::unBufferLeaderSkill() {
    if (auto* skill = getTeammateLeaderSkill()) skill->unBuffer();
}

void TeammateSkillManager::executeActiveSkill() {
    TeammateActiveSkill* skill = getTeammateActiveSkill();
    if (!skill) skill = addChild(createActiveSkill(owner_, activeSkillData()), 0, kActiveSkill);
    if (skill) skill->executeSkill();
}

// The skill built here is not added as a child and goes when its reference does. Asking therefore
// doesn't make getTeammateActiveSkill() return a skill that has not run.
bool TeammateSkillManager::shouldDimActiveDialogButton() const {
    const Ref<TeammateActiveSkill> skill = createActiveSkill(owner_, activeSkillData());
    return skill && skill->shouldDim();
}

const Value* TeammateSkillManager::activeSkillData() const {
    return TeammateSkillData::sharedInstance().getActiveSkillDataWithSkillID(owner_->activeSkillID);
}

std::string TeammateSkillManager::getActiveSkillName() const {
    return TeammateSkillData::nameOf(activeSkillData());
}

std::string TeammateSkillManager::getActiveSkillDescription() const {
    return TeammateSkillData::descriptionOf(activeSkillData());
}

TeammateLeaderSkill* TeammateSkillManager::getTeammateLeaderSkill() const {
    return getChildByTag<TeammateLeaderSkill>(kLeaderSkill);
}

TeammateActiveSkill* TeammateSkillManager::getTeammateActiveSkill() const {
    return getChildByTag<TeammateActiveSkill>(kActiveSkill);
}

// Uses the same tag as getTeammateLeaderSkill() and differs only in the type asked for. The
// attribute questions below rely on the null for other kinds.
TeammateLeaderAttributeSkill* TeammateSkillManager::getLeaderAttributeSkill() const {
    return getChildByTag<TeammateLeaderAttributeSkill>(kLeaderSkill);
}

LeaderSkillSubType TeammateSkillManager::getLeaderSkillSubType() const {
    const auto* skill = getTeammateLeaderSkill();
    return skill ? skill->subType() : LeaderSkillSubType::None;
}

// The choice goes by which skill exists, not by its factor: a leader skill with factor 0 still
// hides the active skill's.
float TeammateSkillManager::getAffectedFactor() const {
    const TeammateSkill* skill = getTeammateLeaderSkill();
    if (!skill) skill = getTeammateActiveSkill();
    return skill ? skill->affectedFactor : 0;
}

// A listed None matches any monster, while an empty list matches none.
bool TeammateSkillManager::isMonsterAttributeInAffectedMonsterAttributes(
    const Monster& monster) const {
    const auto* skill = getTeammateLeaderSkill();
    return skill && std::ranges::any_of(skill->affectedMonsterAttributes, [&](Attribute listed) {
               return listed == Attribute::None || listed == monster.monsterAttribute;
           });
}

int TeammateSkillManager::getLeaderAttributeSkillComboQuantity() const {
    const auto* skill = getLeaderAttributeSkill();
    return skill ? skill->comboQuantity : 0;
}

std::vector<Attribute> TeammateSkillManager::getLeaderSkillSpecificAttributes() const {
    const auto* skill = getLeaderAttributeSkill();
    return skill ? skill->specificAttributes : std::vector<Attribute>{};
}

bool TeammateSkillManager::areLeaderSkillPlayerAttacksEqualOrMoreThanAttributeTypeQuantityWithRange(
    const PlayerAttacks& attacks, std::size_t count) const {
    const auto* skill = getLeaderAttributeSkill();
    return skill &&
           skill->arePlayerAttacksEqualOrMoreThanAttributeTypeQuantityWithRange(attacks, count);
}

bool TeammateSkillManager::areLeaderSkillAllSpecificAttributesInPlayerAttacksWithRange(
    const PlayerAttacks& attacks, std::size_t count) const {
    const auto* skill = getLeaderAttributeSkill();
    return skill && skill->areAllSpecificAttributesInPlayerAttacksWithRange(attacks, count);
}

}  // namespace emberlyn
