/*
 * Loads the active and leader skill tables when the shared instance is first asked for, and finds
 * skills in them by code. Don't hold a pointer from a lookup across reload(), which replaces both
 * dictionaries.
 */
#include "battle/skills/TeammateSkillData.h"

#include "data/Localization.h"
#include "engine/services/PropertyList.h"

namespace emberlyn {
namespace {

// Joins the prefix and the language into one key, so "name_" with language "en" reads "name_en".
std::string localisedText(const Value* skill, const std::string& keyPrefix) {
    return skill ? (*skill)[keyPrefix + getRequestLanguage()].asString() : "";
}

}  // namespace

TeammateSkillData& TeammateSkillData::sharedInstance() {
    static TeammateSkillData instance;
    return instance;
}

TeammateSkillData::TeammateSkillData() {
    reload();
}

void TeammateSkillData::reload() {
    // A table that can't be read becomes an empty one.
    activeSkills_ = PropertyList::readDictionary("activeskill.plist").value_or(Dictionary{});
    leaderSkills_ = PropertyList::readDictionary("leaderskill.plist").value_or(Dictionary{});
}

const Value* TeammateSkillData::getActiveSkillDataWithSkillID(const std::string& code) const {
    return activeSkills_.find(code);
}

const Value* TeammateSkillData::getLeaderSkillDataWithSkillID(const std::string& code) const {
    return leaderSkills_.find(code);
}

std::string TeammateSkillData::nameOf(const Value* skill) {
    return localisedText(skill, "name_");
}

std::string TeammateSkillData::descriptionOf(const Value* skill) {
    return localisedText(skill, "description_");
}

}  // namespace emberlyn
