#pragma once

#include "engine/base/Ref.h"

/// From a skill's table entry to an object of the class that its "skilltype" word names. The result
/// is empty for no entry and for an unknown word.
namespace emberlyn {

class Teammate;
class TeammateActiveSkill;
class TeammateLeaderSkill;
class Value;

Ref<TeammateActiveSkill> createActiveSkill(Teammate* owner, const Value* skillData);
Ref<TeammateLeaderSkill> createLeaderSkill(Teammate* owner, const Value* skillData);

}  // namespace emberlyn
