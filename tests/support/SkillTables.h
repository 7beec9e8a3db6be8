#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/Value.h"

namespace emberlyn {

/// Skill tables that take the packaged ones' place while a test runs, as content that replaces
/// them would. The packaged tables come back when this goes.
class ReplacedSkillTables {
public:
    /// The replacing tables are written under `folder`, the test's own.
    explicit ReplacedSkillTables(std::string folder) : folder_(std::move(folder)) {}
    ~ReplacedSkillTables();
    ReplacedSkillTables(const ReplacedSkillTables&) = delete;
    ReplacedSkillTables& operator=(const ReplacedSkillTables&) = delete;

    static Dictionary packaged(const std::string& file);
    /// Lets the battles that follow read this table in place of the packaged one.
    void replace(const std::string& file, const Dictionary& table);

    /// A leader skill that multiplies the listed abilities of every teammate (1 HP, 2 attack,
    /// 4 recovery), on the condition that its subtype and `condition` give.
    static Dictionary leaderBonus(const char* subType, const char* factor, const char* condition,
                                  Array abilities = {"2", "1"});

private:
    std::string folder_;
    /// Those before the replaced tables' folder was put first, if it was.
    std::optional<std::vector<std::string>> searchPaths_;
};

}  // namespace emberlyn
