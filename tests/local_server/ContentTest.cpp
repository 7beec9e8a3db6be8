/*
 * Checks the server's tables against what the client can show and play. One group of tests loads
 * Content straight from the resource folder and compares it with the picture packages and the
 * client's skill tables, using the client's own parsers. Another walks through the areas, missions
 * and tasks by request, as a player would. The last damages copies of the tables in the test's
 * scratch folder, so the real ones stay untouched.
 */
#include "local_server/Content.h"

#include <unzip.h>

#include <fstream>
#include <set>

#include "battle/enemies/SkillSchedule.h"
#include "engine/services/Files.h"
#include "engine/services/PropertyList.h"
#include "local_server/ServerTest.h"

namespace emberlyn::local_server {
namespace {

namespace fs = std::filesystem;
using testing::Contains;
using testing::HasSubstr;
using testing::SizeIs;
using Names = std::set<std::string>;
using ServerContent = ServerTest;

fs::path contentFolder() {
    return fs::path(Files::resourceFolder()) / "server";
}

// Collects the file names in a package. One that cannot be opened gives an empty set, because
// minizip answers a null handle with an error code, and the missing pictures are then reported by
// the caller.
Names entriesOf(const fs::path& zipFile) {
    Names names;
    unzFile zip = unzOpen(zipFile.c_str());
    for (int at = unzGoToFirstFile(zip); at == UNZ_OK; at = unzGoToNextFile(zip)) {
        char name[256] = {};
        unz_file_info info{};
        // One byte less than the buffer is offered, since minizip does not terminate a name that
        // fills it. The zeroed last byte ends even the longest name, which is cut at 255 bytes.
        unzGetCurrentFileInfo(zip, &info, name, sizeof name - 1, nullptr, 0, nullptr, 0);
        names.insert(name);
    }
    unzClose(zip);
    return names;
}

// Copies the enemies of each wave into one list, those of the tutorial battles included, so that
// skills or captures found only there count too.
std::vector<Enemy> enemiesOf(const Content& content) {
    std::vector<Enemy> enemies;
    const auto add = [&](const Waves& waves) {
        for (const auto& wave : waves) enemies.insert(enemies.end(), wave.begin(), wave.end());
    };
    for (const auto& battle : content.tutorial) add(battle.waves);
    for (const Area& area : content.areas) {
        for (const Mission& mission : area.missions) {
            for (const Task& task : mission.tasks) add(task.waves);
        }
    }
    return enemies;
}

/// The table has every used code, and the used ones show every kind and subtype that it has.
void expectCovered(const std::string& file, const Names& used) {
    // Works in both directions. A used code has to be in the table, and an unused entry passes if
    // some used skill shares its type, skilltype and subtype, since it is then the same sort of
    // skill under another code.
    const auto table = PropertyList::readDictionary(file).value();
    const auto sortOf = [](const Value& skill) {
        return skill["type"].asString() + skill["skilltype"].asString() + " " +
               skill["skillsubtype"].asString();
    };
    Names sorts;
    for (const auto& code : used) {
        EXPECT_TRUE(table.contains(code)) << file << " lacks " << code;
        sorts.insert(sortOf(table[code]));
    }
    for (const auto& [code, skill] : table) {
        EXPECT_TRUE(sorts.contains(sortOf(skill))) << "nobody has a skill like " << code;
    }
}

TEST_F(ServerContent, EveryMonsterPictureAndSkillThatItNamesExists) {
    // Loading has checked that every monster named in a table exists.
    const Content content = Content::load(contentFolder());
    Names pictures;
    for (const auto& package : send<GetMonsterDownloadZip>().downloadZipList) {
        // The temporary stream closes at the end of this statement, so the archive is complete
        // before it is read. The next package overwrites it.
        std::ofstream(folder / "package.zip", std::ios::binary) << download(package.zip_link);
        pictures.merge(entriesOf(folder / "package.zip"));
    }
    Names active, leader, enemy, preemptive;
    for (const auto& kind : send<GetMonsterMasterList>().monsterMasterList) {
        EXPECT_THAT(pictures, Contains(fmt::format("mon{}.png", kind.monster_id)));
        EXPECT_THAT(pictures, Contains(fmt::format("ico_mon{}.png", kind.monster_id)));
        if (!kind.active_skill_code.empty()) active.insert(kind.active_skill_code);
        if (!kind.leader_skill_code.empty()) leader.insert(kind.leader_skill_code);
    }
    for (const Enemy& each : enemiesOf(content)) {
        const auto bands = ESkillPacket::sToESkillPacketList(each.skills);
        const auto openers = PSkillPacket::sToPSkillPacketList(each.preemptiveSkills);
        // A text that the parser cannot read would come out as an empty list and go unnoticed, so
        // a list may be empty only when its text is.
        EXPECT_EQ(bands.empty(), each.skills.empty()) << each.skills;
        EXPECT_EQ(openers.empty(), each.preemptiveSkills.empty()) << each.preemptiveSkills;
        for (const auto& band : bands) {
            for (const auto& skill : band.skills) enemy.insert(skill.name);
        }
        for (const auto& skill : openers) preemptive.insert(skill.name);
    }
    expectCovered("activeskill.plist", active);
    expectCovered("leaderskill.plist", leader);
    expectCovered("enemyskill.plist", enemy);
    expectCovered("preemptiveskill.plist", preemptive);
}

// A kind counts as obtainable if an enemy can be captured as it, if it has a weight in either
// summon, or if an obtainable kind evolves into it.
TEST_F(ServerContent, EveryKindCanBeObtained) {
    const Content content = Content::load(contentFolder());
    std::set<int> obtainable;
    for (const Enemy& enemy : enemiesOf(content)) {
        if (enemy.capturePercent > 0) obtainable.insert(enemy.monsterId);
    }
    for (const MonsterKind& kind : content.kinds) {
        if (kind.gemWeight + kind.friendPointWeight > 0) obtainable.insert(kind.id);
        EXPECT_THAT(obtainable, Contains(kind.id));
        // Added only after the kind itself has passed, so a form reached only by evolving has to
        // come later in the table than its base. Kind 44, for example, adds 45 before 45 is looked
        // at.
        obtainable.insert(kind.evolvesTo);
    }
}

TEST_F(ServerContent, TheClientReadsEveryOpenMissionAndTask) {
    server->setLevel(account.playerId, 50);
    server->setWallet(account.playerId, {.gold = 100'000});
    // A fire beast of low rarity, alone, meets every condition.
    server->setTeam(account.playerId, 0, {state().teams[0][0]});
    const auto areas = send<GetQuestAreaList>(id).questAreaList;
    // Without a fixed number, an empty answer would skip the loops and pass.
    EXPECT_THAT(areas, SizeIs(9));
    for (const auto& area : areas) {
        for (const auto& mission : send<GetQuestMissionList>(id, area.area_id).questMissionList) {
            // A priced mission has to be bought before its tasks can be played, which is what the
            // gold above is for.
            if (mission.hasPrice) send<PurchaseMission>(id, area.area_id, mission.mission_id);
            for (const auto& task :
                 send<GetQuestTaskList>(id, area.area_id, mission.mission_id).questTaskList) {
                // The player gets exactly the stamina that the task asks for, so 0 left after the
                // start proves that the listed price is the one taken.
                server->setStamina(account.playerId, task.task_required_sp);
                const auto battle = start({area.area_id, mission.mission_id, task.task_id});
                EXPECT_THAT(battle.startQuestList, SizeIs(task.task_round)) << task.task_id;
                EXPECT_EQ(battle.player_sp, 0) << task.task_id;
            }
        }
    }
}

TEST_F(ServerContent, AMistakeInATableIsReportedWithItsPlace) {
    const std::pair<const char*, const char*> mistakes[] = {
        {"tasks.tsv", "999\t41\tx\t1\t1\t1\t100\t100\tnobody"},
        {"enemies.tsv", "x\t999\t1\t1\t1\t1\t1\t0\t-\t-"},
        {"messages.tsv", "9\tx\tx\t0\t0\t0"},
        {"areas.tsv", "ten\tx"},
        {"packages.tsv", "4"},
    };
    for (const auto& [file, line] : mistakes) {
        // Each case gets its own copy of the content, in a folder named after the table, so the
        // tables are at paths such as tasks.tsv/tasks.tsv. One mistake therefore cannot hide
        // another.
        fs::copy(contentFolder(), folder / file, fs::copy_options::recursive);
        std::ofstream(folder / file / file, std::ios::app) << line << '\n';
        // The message has to name the table followed by a colon, where the place begins.
        EXPECT_THAT([&] { Content::load(folder / file); },
                    testing::ThrowsMessage<std::runtime_error>(HasSubstr(std::string(file) + ":")));
    }
}

}  // namespace
}  // namespace emberlyn::local_server
