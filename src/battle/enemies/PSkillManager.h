#pragma once

#include <map>
#include <string>

#include "battle/enemies/PSkill.h"

namespace emberlyn {

/// The preemptive skills by name.
class PSkillManager final {
public:
    /// The skills of "preemptiveskill.plist", read on the first call.
    static const PSkillManager& getInstance();

    /// Takes the entries of `table` in order, up to the first bad one.
    explicit PSkillManager(const Value& table);

    /// Null for an unknown name.
    const PSkill* getPSkill(const std::string& name) const;

private:
    std::map<std::string, PSkill> skills_;
};

}  // namespace emberlyn
