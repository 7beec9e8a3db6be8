// The pictures, sounds and texts whose names the game puts together while it runs. A test meets
// only the names of what it plays; this one builds every name of each family from what the game can
// really be given: the ranges in its code, its packaged tables and the local server's content.

#include <set>

#include "battle/skills/TeammateSkillData.h"
#include "content/ImagePreloadManager.h"
#include "content/MonsterImageManager.h"
#include "data/Attribute.h"
#include "data/Formulas.h"
#include "data/Localization.h"
#include "data/TextHelpers.h"
#include "engine/actions/Animation.h"
#include "engine/services/Files.h"
#include "engine/services/PropertyList.h"
#include "local_server/Content.h"
#include "net/records/PlayerRecords.h"
#include "support/StageTest.h"
#include "tutorial/TutorialStepInfo.h"
#include "ui/Layout.h"
#include "ui/UIConstant.h"

namespace emberlyn {
namespace {

using Names = std::vector<std::string>;
using local_server::Content;

/// What the game can be given, gathered once.
struct Domain {
    // Loaded by its initializer, so it is complete before the constructor's body walks through it.
    Content content = Content::load(Files::resourceFolder() + "/server");
    std::set<int> elements;
    std::set<int> factions;
    std::set<int> themes;
    std::set<int> events;
    // The two built-in clans are there from the start; the set drops them when a computer player
    // brings them again.
    std::set<std::string> clans{kClanCorvane, kClanPhoenix};

    // Reduces the content to the distinct values that go into names, so a theme used by many
    // missions is checked once.
    Domain() {
        for (const auto& kind : content.kinds) {
            elements.insert(kind.element);
            factions.insert(kind.faction);
        }
        for (const auto& area : content.areas) {
            for (const auto& mission : area.missions) {
                themes.insert(mission.theme);
                events.insert(static_cast<int>(mission.event));
            }
        }
        // Zero is the value of a mission without an event. Left in, it would make the family of
        // mission events ask for a text.
        events.erase(0);
        for (const auto& player : content.computerPlayers) clans.insert(player.clan);
    }
};

// Says where a name is looked up: among the files, in the language tables, in the sprite frame
// cache or in the skill table.
enum class Kind { Picture, Sound, Text, Frame, SkillText };

// One row of the table below. The builder is a plain function pointer, so its lambda can capture
// nothing and gets the content through the Domain it is handed.
struct Family {
    const char* what;
    Kind kind;
    Names (*names)(const Domain&);
};

/// Each of `stems` followed by each of `items` and then `end`.
Names joined(const Names& stems, const auto& items, const std::string& end) {
    // Items may be numbers or strings, since both go through the formatter. Two stems with the
    // items 1 and 2 give four names, those of the first stem before those of the second.
    Names names;
    for (const auto& stem : stems) {
        for (const auto& item : items) names.push_back(stem + fmt::format("{}", item) + end);
    }
    return names;
}

// Both ends are included, so 0 to 3 gives four names. A first number above the last gives none,
// which the test reports as a family with nothing to check.
Names numbered(const std::string& stem, int first, int last, const std::string& end) {
    Names names;
    for (int i = first; i <= last; ++i) names.push_back(stem + iToS(i) + end);
    return names;
}

std::string elementName(int element) {
    return attributeName(static_cast<Attribute>(element));
}

/// The five elements that have pictures of their own; heart borrows or has none.
Names ownElementNames(const Domain& domain) {
    Names names;
    for (const int element : domain.elements) {
        // The range is tested before the name is asked for, so other values in the content never
        // reach elementName from here.
        if (element >= 1 && element <= 5) names.push_back(elementName(element));
    }
    return names;
}

// A new family of composed names needs only a row here. The rows do not depend on each other, so
// their order is free. Nothing is read when the table is built; the builders run inside the test,
// once the Domain exists.
const Family kFamilies[] = {
    {"pictures with the language's suffix", Kind::Picture,
     [](const Domain&) {
         Names names;
         for (const char* stem :
              {"word_max_", "word_using_", "word_overcost_", "word_empty_", "word_congratulations_",
               "icon_discount_", "win_txt_levelup_", "win_txt_spFull_", "win_txt_teamCost_",
               "win_txt_friend_", "win_txt_spMax_", "badge_special_", "badge_skill_",
               "badge_coin_"}) {
             // The stem is all that is passed, so this covers the language in force while the test
             // runs and not the others.
             names.push_back(localizedPicture(stem));
         }
         return names;
     }},
    {"area buttons, large and small", Kind::Picture,
     [](const Domain& domain) {
         // Area 1 is drawn as a swirl; the others by their name, in the order of their ids.
         static const Names kAreas{"horridvolcano",     "deadlyalp",   "endlessforest",
                                   "lightcity",         "darkdungeon", "deathscastle",
                                   "toweroftoughening", "skyisland"};
         Names names;
         for (const auto& area : domain.content.areas) {
             if (area.id == 1) continue;
             // Ids start at 2 here, so area 2 takes the first name and area 9 the last. An area 10
             // without a ninth name makes at() throw, which fails the test instead of passing over
             // the new area.
             const std::string stem = "btn_area_" + kAreas.at(area.id - 2) + "_";
             names.push_back(localizedPicture(stem));
             names.push_back(stem + getRequestLanguage() + "_small.png");
         }
         return names;
     }},
    {"faction badges", Kind::Picture,
     [](const Domain& domain) {
         static const Names kFactions{"evolve", "mix", "man", "beast", "elf", "god", "demon"};
         Names names;
         for (const int faction : domain.factions) {
             // Faction 1 is the first name and 7 the last. A faction of 0, or one above 7, throws
             // in at().
             names.push_back("icon_faction_" + kFactions.at(faction - 1) + ".png");
         }
         return names;
     }},
    {"clan crests and grounds", Kind::Picture,
     [](const Domain& domain) {
         Names names = joined({"", "bg_", "statbar_"}, domain.clans, ".png");
         // Together with the three stems above, each clan needs four pictures: its crest, the full
         // and the half ground, and the status bar.
         for (const auto& clan : domain.clans) names.push_back("bg_" + clan + "_half.png");
         return names;
     }},
    {"monster pictures and icons", Kind::Picture,
     [](const Domain& domain) {
         Names names;
         for (const auto& kind : domain.content.kinds) {
             // The large picture's name comes from the game's own function, while the icon's
             // pattern is written out here and has to be kept in step with the game by hand.
             names.push_back(MonsterImageManager::getMonsterImageFilenameWithID(iToS(kind.id)));
             names.push_back("ico_mon" + iToS(kind.id) + ".png");
         }
         return names;
     }},
    {"monster frames", Kind::Picture,
     [](const Domain& domain) {
         // An empty slot has no element.
         Names names{MonsterImageManager::getMonsterFrameFilename({0})};
         // Only frames for a single element are built here; names for two elements are not covered
         // by this family.
         for (const int element : domain.elements) {
             names.push_back(MonsterImageManager::getMonsterFrameFilename({element}));
         }
         return names;
     }},
    {"elements' stages, flares and health bars", Kind::Picture,
     [](const Domain& domain) {
         Names names =
             joined({"monsterdetail_mage_", "gamePlay_hp_bar_"}, ownElementNames(domain), ".png");
         for (const auto& element : ownElementNames(domain)) {
             names.push_back("gamePlay_hp_bar_" + element + "_middle.png");
             // Fire's flare is stored under orange, while the other elements use their own name,
             // as in draw_result_effect_water.png.
             names.push_back("draw_result_effect_" +
                             (element == "fire" ? std::string("orange") : element) + ".png");
         }
         return names;
     }},
    {"battle backgrounds and their effects", Kind::Picture,
     [](const Domain& domain) {
         Names names = joined({"gamePlay_bg_"}, domain.themes, ".png");
         // Theme 5, for example, needs gamePlay_bg_5.png from the line above and
         // gamePlay_bg_5Effect.png from this loop.
         for (const int theme : domain.themes) {
             // Snow is drawn with particles, and 12 borrows the glow of 4.
             if (theme != 3 && theme != 12)
                 names.push_back(fmt::format("gamePlay_bg_{}Effect.png", theme));
         }
         return names;
     }},
    {"battle pictures loaded ahead, the tutorial's included", Kind::Picture,
     [](const Domain&) { return ImagePreloadManager::gamePlayImageNames(true); }},
    {"tutorial paths", Kind::Picture,
     [](const Domain& domain) {
         Names names;
         // Tutorial types count from 1, so the last type equals the number of tutorials in the
         // content. The signed size keeps the comparison with an int free of conversions.
         for (int type = 1; type <= std::ssize(domain.content.tutorial); ++type) {
             for (const auto& step : tutorialSteps(type)) {
                 // A step without a path leaves the field empty, and an empty name must not be
                 // looked up as a file.
                 if (!step.pathImage.empty()) names.push_back(step.pathImage);
             }
         }
         return names;
     }},
    {"skill and effect icons", Kind::Picture,
     [](const Domain&) { return numbered("gamePlay_icon_activeSkill", 1, 26, ".png"); }},
    {"blinking pairs", Kind::Picture,
     [](const Domain&) {
         return joined({"gamePlay_magicCircle_line_effect", "gamePlay_effect_bossBattle_text"},
                       std::vector{1, 2}, ".png");
     }},
    {"gem packs", Kind::Picture,
     [](const Domain&) { return numbered("shop_icon_gem", 1, 6, ".png"); }},
    {"letters of a new monster's mark", Kind::Picture,
     [](const Domain&) { return numbered("drawresult_new_", 0, 3, ".png"); }},
    {"frames of the coin burst", Kind::Frame,
     [](const Domain&) {
         Names names;
         // The number is padded to four digits, from gamePlay_coin_sequence0001.png to 0022. These
         // are frames inside a sheet and not files, so the sheet has to be in the cache before
         // they are looked up.
         for (int i = 1; i <= 22; ++i)
             names.push_back(fmt::format("gamePlay_coin_sequence{:04}.png", i));
         return names;
     }},
    {"enemy attack sounds", Kind::Sound,
     [](const Domain&) { return numbered("sfx_quest_monAtk", 1, 5, ".m4a"); }},
    {"durations", Kind::Text,
     [](const Domain&) {
         // Four stems with four units make 16 keys, such as Time_Left_Hour. They are joined with
         // an empty ending because a key has no extension.
         return joined(
             {"Time_Left_", "Battle_Time_Left_", "Effective_Battle_Time_Left_", "Last_Login_"},
             Names{"Minute", "Hour", "Day", "Over"}, "");
     }},
    {"faction names", Kind::Text,
     [](const Domain& domain) {
         Names names;
         // The result is looked up as a key in the language tables, so it has to be the key and
         // not the translated text.
         for (const int faction : domain.factions) names.push_back(factionIdToString(faction));
         return names;
     }},
    {"mission events", Kind::Text,
     [](const Domain& domain) {
         Names names;
         for (const int event : domain.events) {
             names.push_back(UIConstant::getQuestSpecialAttributes(event));
         }
         return names;
     }},
    {"tutorial messages", Kind::Text,
     [](const Domain& domain) {
         Names names;
         for (int type = 1; type <= std::ssize(domain.content.tutorial); ++type) {
             for (const auto& step : tutorialSteps(type)) {
                 // Only steps that show an alert need a message; the others may leave it empty.
                 if (step.showsAlert()) names.push_back(step.alertMessage);
             }
         }
         return names;
     }},
    {"skills that the monsters name", Kind::SkillText,
     [](const Domain& domain) {
         Names names;
         for (const auto& kind : domain.content.kinds) {
             // The word in front tells hasSkillTexts which of the two skill tables to search. An
             // empty code means that the monster has no such skill, so it is left out.
             if (!kind.activeSkill.empty()) names.push_back("active " + kind.activeSkill);
             if (!kind.leaderSkill.empty()) names.push_back("leader " + kind.leaderSkill);
         }
         return names;
     }},
};

class ResourceNames : public StageTest {
protected:
    // Tells whether the game could find what the name stands for. Each kind has its own lookup,
    // and a name passed with the wrong kind is simply reported as missing.
    bool exists(Kind kind, const std::string& name) {
        switch (kind) {
            case Kind::Picture: return Files::exists(name);
            case Kind::Sound:
                // A sound may be stored in either format: sfx_quest_monAtk1.m4a is also satisfied
                // by sfx_quest_monAtk1.wav. Everything behind the last dot is replaced.
                return Files::exists(name) ||
                       Files::exists(name.substr(0, name.rfind('.')) + ".wav");
            case Kind::Text:
                // The key needs a text in all three languages, and an empty text counts as
                // missing.
                return std::ranges::all_of(texts_, [&](const auto& table) {
                    const auto text = table.find(name);
                    return text != table.end() && !text->second.empty();
                });
            case Kind::Frame: return SpriteFrameCache::sharedInstance().find(name).has_value();
            case Kind::SkillText: return hasSkillTexts(name);
        }
        // The cases above return for every enumerator, so only a value outside the enumeration
        // gets here.
        return false;
    }

private:
    /// "active CODE" or "leader CODE": the skill has a name and a description.
    static bool hasSkillTexts(const std::string& skill) {
        const auto& table = TeammateSkillData::sharedInstance();
        // Cuts behind the first space, so "leader CODE" leaves CODE and a code that itself held a
        // space would stay whole.
        const std::string code = skill.substr(skill.find(' ') + 1);
        const Value* entry = skill.starts_with("active")
                                 ? table.getActiveSkillDataWithSkillID(code)
                                 : table.getLeaderSkillDataWithSkillID(code);
        // An unknown code gives a null entry. The check must come first, as it stops the
        // expression before the entry is used.
        return entry && !TeammateSkillData::nameOf(entry).empty() &&
               !TeammateSkillData::descriptionOf(entry).empty();
    }

    // Parsed once for each fixture, so that looking up a key does not read the files again. A
    // language file that cannot be read becomes an empty text and so an empty table, and then the
    // text families report their keys as missing instead of the test crashing.
    std::vector<LocalizationTable> texts_ = [] {
        std::vector<LocalizationTable> tables;
        for (const char* language : {"tc", "en", "sc"}) {
            tables.push_back(parseLocalizationTable(
                Files::read(fmt::format("Localized_{}.txt", language)).value_or("")));
        }
        return tables;
    }();
};

TEST_F(ResourceNames, EveryComposedNameExists) {
    // Must precede the loop, because the coin burst's frames are looked up in this cache. If the
    // sheet does not load, the test stops here.
    ASSERT_TRUE(
        SpriteFrameCache::sharedInstance().addFramesFromFile("gamePlay_coin_sequence.plist"));
    const Domain domain;
    std::size_t checked = 0;
    for (const Family& family : kFamilies) {
        const Names names = family.names(domain);
        // An empty family would pass without checking anything, for example after a change in the
        // content's layout, so it counts as a failure.
        EXPECT_FALSE(names.empty()) << family.what << ": nothing to check";
        Names missing;
        for (const auto& name : names) {
            // Names are collected first and reported together, so one run shows all that a family
            // lacks and then goes on to the next family.
            if (!exists(family.kind, name)) missing.push_back(name);
        }
        EXPECT_THAT(missing, testing::IsEmpty()) << family.what;
        // Counts names as built, repeats included. The total goes into the test's report and is
        // not compared with anything.
        checked += names.size();
    }
    RecordProperty("names", static_cast<int>(checked));
}

}  // namespace
}  // namespace emberlyn
