#pragma once

#include <string>

#include "engine/base/Value.h"

namespace emberlyn {

/// The two tables that describe teammates' skills, activeskill.plist and leaderskill.plist, each a
/// dictionary of skills by code. They are read on first use, and again only when asked to.
class TeammateSkillData final {
public:
    static TeammateSkillData& sharedInstance();

    /// Reads both tables again. The tables are content, which tests replace with their own.
    void reload();

    // Each gives the skill's dictionary, or null when the table lacks the code.
    const Value* getActiveSkillDataWithSkillID(const std::string& code) const;
    const Value* getLeaderSkillDataWithSkillID(const std::string& code) const;

    // A skill's texts in the game's language; empty for no skill, or one without that text.
    static std::string nameOf(const Value* skill);
    static std::string descriptionOf(const Value* skill);

private:
    TeammateSkillData();

    Dictionary activeSkills_;
    Dictionary leaderSkills_;
};

}  // namespace emberlyn
