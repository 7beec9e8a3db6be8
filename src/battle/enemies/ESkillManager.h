#pragma once

#include <map>
#include <string>

#include "battle/enemies/ESkill.h"

namespace emberlyn {

/// The enemy skills by name.
class ESkillManager final {
public:
    /// The skills of "enemyskill.plist", read on the first call.
    static const ESkillManager& getInstance();

    /// Takes the entries of `table` in order, up to the first bad one.
    explicit ESkillManager(const Value& table);

    /// Null for an unknown name.
    const ESkill* getESkill(const std::string& name) const;

private:
    std::map<std::string, ESkill> skills_;
};

}  // namespace emberlyn
