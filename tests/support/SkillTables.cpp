/*
 * Writes changed skill tables into a folder that goes ahead of the other search paths, and reloads
 * the shared TeammateSkillData so that they take effect. The first successful replace() remembers
 * the old paths, which the destructor restores before it reloads once more.
 */
#include "support/SkillTables.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "battle/skills/TeammateSkillData.h"
#include "engine/services/Files.h"
#include "engine/services/PropertyList.h"

namespace emberlyn {

ReplacedSkillTables::~ReplacedSkillTables() {
    // The tables are kept for the whole process: the next test must find the packaged ones.
    if (!searchPaths_) return;
    Files::setSearchPaths(*searchPaths_);
    TeammateSkillData::sharedInstance().reload();
}

Dictionary ReplacedSkillTables::packaged(const std::string& file) {
    return PropertyList::readDictionary(file).value();
}

void ReplacedSkillTables::replace(const std::string& file, const Dictionary& table) {
    const std::string folder = folder_ + "content/";
    std::filesystem::create_directories(folder);
    if (!PropertyList::writeDictionary(folder + file, table)) {
        ADD_FAILURE() << "could not write " << file;
        return;
    }
    // Done once: later tables land in the folder that already leads the paths. Remembering the
    // paths again would store the changed ones, and the destructor could not bring the old ones
    // back.
    if (!searchPaths_) {
        searchPaths_ = Files::searchPaths();
        std::vector<std::string> paths = *searchPaths_;
        paths.insert(paths.begin(), folder);
        Files::setSearchPaths(std::move(paths));
    }
    TeammateSkillData::sharedInstance().reload();
}

// One condition text goes under both keys, for HP and for combos, so the caller need not know
// which one the subtype reads.
Dictionary ReplacedSkillTables::leaderBonus(const char* subType, const char* factor,
                                            const char* condition, Array abilities) {
    return Dictionary{{"skilltype", "TeammateLeaderAttributeSkill"},
                      {"skillsubtype", subType},
                      {"affectedfactor", factor},
                      {"affectedteammateabilities", std::move(abilities)},
                      {"affectedteammateattributes", Array{"0"}},
                      {"hpcondition", condition},
                      {"comboquantity", condition}};
}

}  // namespace emberlyn
