/*
 * Feeds arbitrary bytes to the game's readers and reports in words when a result breaks a rule.
 * `prepare` must run first: it sets the paths, the stage and the clock that the readers rely on.
 * Saved battles and property lists are written out and read again, skill draws are compared with
 * the lists they came from, and packages are unpacked in a folder whose surroundings are then
 * searched. Server answers and skill tables have no such rule here, so only a crash or a sanitizer
 * can report them. Files go to one scratch folder per process.
 */
#include "fuzz/Readers.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <mutex>

#include "battle/GameData.h"
#include "battle/enemies/ESkillManager.h"
#include "battle/enemies/EnemyRules.h"
#include "battle/enemies/Monster.h"
#include "battle/enemies/PSkillManager.h"
#include "battle/save/SavedText.h"
#include "battle/skills/SkillKinds.h"
#include "battle/skills/TeammateActiveSkill.h"
#include "battle/skills/TeammateLeaderSkill.h"
#include "battle/skills/TeammateSkillData.h"
#include "battle/team/Teammate.h"
#include "battle_scene/GameScene.h"
#include "content/Package.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/graphics/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/services/Files.h"
#include "engine/services/PropertyList.h"
#include "net/actions/AccountActions.h"
#include "net/actions/ContentActions.h"
#include "net/actions/FriendActions.h"
#include "net/actions/LoginActions.h"
#include "net/actions/MonsterActions.h"
#include "net/actions/QuestActions.h"
#include "net/actions/ShopActions.h"
#include "screens/account/ApplyLogin.h"
#include "support/FolderContents.h"

namespace emberlyn::fuzz {
namespace {

namespace fs = std::filesystem;

/// The folder of this process's files, removed when the process ends.
fs::path scratch() {
    struct Folder final {
        fs::path path;
        ~Folder() {
            // A destructor must not throw, so a folder that cannot be removed is left behind in
            // silence.
            std::error_code ignored;
            fs::remove_all(path, ignored);
        }
    };
    // Made at the first call and kept until the process ends; later calls return the same path.
    static const Folder folder = [] {
        std::string path = fs::temp_directory_path() / "emberlyn-fuzz-XXXXXX";
        // `mkdtemp` writes the name it chose over the X's, so it needs the string's own
        // characters.
        if (!mkdtemp(path.data())) throw std::runtime_error("no scratch folder");
        // The result is built directly in `folder`. A temporary copy would remove the new folder
        // as it was destroyed.
        return Folder{path};
    }();
    return folder.path;
}

template <class Answer>
void parseAs(const std::string& text) {
    Answer answer;
    // `parseResponse` returns what is wrong, so an empty text means that the answer was accepted.
    const bool accepted = answer.parseResponse(text).empty();
    // What a login brings is taken into the player's state at once, lists inside texts and all.
    if constexpr (std::is_base_of_v<LoginAnswer, Answer>) {
        if (accepted) applyLoginAnswer(answer);
    }
}

// One function per answer type, all of the same signature, so that a number can choose among them.
// The order counts: kept inputs choose by position, and an entry put in the middle would send them
// to other actions.
template <class... Answers>
constexpr std::array kParsers{&parseAs<Answers>...};

/// Every action's answer.
constexpr auto kAnswerParsers =
    kParsers<SetPlayerName, SetPlayerPassword, LockFacebook, RedeemInvitationCode,
             UpdatePlayerLiked, UpdatePlayerRated, IgnorePlayerTutorial, GetPublicMessageList,
             ReadPublicMessage, GetMonsterDownloadZip, GetMonsterMasterList, RequestFriend,
             AcceptFriend, RemoveFriend, SearchFriend, GetFriendAcceptedList, GetFriendPendingList,
             AutoStartGame, NewGame, LoadGame, GetPlayerMonsterList, GetPlayerMonsterTeam,
             SetPlayerMonsterTeam, SellMonster, EvolveMonster, MixMonster, DrawGemMonster,
             DrawFptMonster, Draw10FptMonster, GetQuestAreaList, GetQuestMissionList,
             PurchaseMission, GetQuestTaskList, GetQuestHelperList, StartQuest, ContinueQuest,
             CompleteQuest, GetPurchaseGemList, PurchaseIosProduct, PurchaseAndroidProduct,
             RecoverMaxSp, AddMonsterSlot>;

std::string textsOf(const GameData& battle) {
    // Joined as `readSavedBattle` expects its input. The first zero byte marks the boundary, so
    // the state text must hold none itself.
    return writeStateText(battle) + '\0' + writeConstantText(battle);
}

/// A board of every kind of orb, for the skills that look at it.
Ref<GameData> battleAgainst(const Ref<Monster>& enemy) {
    const Ref<GameData> battle = GameData::create();
    for (int id = 0; id < kGridPointCount; ++id) {
        // The attributes run from 1 to 6 and start over: point 0 gets 1, point 5 gets 6, point 6
        // gets 1 again.
        battle->points.push_back({.pointID = id, .gridPointAttribute = Attribute(1 + id % 6)});
    }
    battle->totalBufferHP = 1000;
    // Below the full 1000, so that skills that look at the team's HP find it hurt.
    battle->setCurrentHP(600);
    battle->perWaveMonsters = {{enemy}};
    battle->maxWave = battle->currentWave = 1;
    return battle;
}

bool isListed(const std::string& name, const auto& skills) {
    return std::ranges::any_of(skills,
                               [&](const ScheduledSkill& skill) { return skill.name == name; });
}

std::string drawForEnemy(char schedule, int hpPercent, std::string_view text) {
    const bool banded = schedule == 'E';
    // Full HP is 100, so the enemy's HP and its percentage are the same number. The text goes into
    // one schedule and the other stays empty.
    const Ref<Monster> enemy = Monster::create({.hp = 100,
                                                .attribute = Attribute::Fire,
                                                .monsterID = "1",
                                                .pSkillInfo = banded ? "" : std::string(text),
                                                .eSkillInfo = banded ? std::string(text) : ""});
    enemy->setCurrentHP(hpPercent);
    const Ref<GameData> battle = battleAgainst(enemy);
    // The seed comes from the input, so the same bytes draw the same skill and a failure can be
    // repeated.
    Random::seed48(hpPercent);

    if (!banded) {
        const std::string name =
            enemy_rules::suggestPSkill(*enemy, *battle, PSkillManager::getInstance());
        // No name means that nothing was drawn, which is allowed.
        return name.empty() || isListed(name, enemy->getPSkillPackets())
                   ? ""
                   : "a preemptive skill that the list does not hold";
    }
    for (const ESkillPacket& band : enemy->getESkillPackets()) {
        // Put as a negation, this also catches bounds that cannot be compared, as a NaN would be.
        if (!(band.lowerBound <= band.upperBound)) return "a band whose bounds are the wrong way";
        // Called for the sanitizers alone; the answer is not needed here.
        band.holds(hpPercent);
    }
    const std::string name = enemy_rules::suggestESkill(*enemy, *battle);
    // The default skill may come up whatever the bands say. Any other must be listed in a band
    // that holds the enemy's HP: a name from a band for other percentages is an error.
    const bool known = name == enemy_rules::kDefaultESkill ||
                       std::ranges::any_of(enemy->getESkillPackets(), [&](const auto& band) {
                           return band.holds(hpPercent) && isListed(name, band.skills);
                       });
    return known ? "" : "a skill from outside the enemy's band";
}

/// Builds every entry of the table as each kind of skill.
std::string loadSkillTable(std::string_view text) {
    const auto table = PropertyList::parse(text);
    if (!table) return "";
    const ESkillManager enemySkills(*table);
    const PSkillManager preemptiveSkills(*table);
    const Ref<Teammate> owner = Teammate::create({.teammateID = "1"});
    for (const auto& [name, entry] : table->asDictionary()) {
        // What is built is dropped at once. An entry need not make sense as each kind of skill,
        // but trying it must do no harm.
        enemySkills.getESkill(name);
        preemptiveSkills.getPSkill(name);
        createActiveSkill(owner, &entry);
        createLeaderSkill(owner, &entry);
        TeammateSkillData::nameOf(&entry);
    }
    return "";
}

/// Whether anything but `inside` has appeared in the folders around it.
bool hasEscaped(const fs::path& root, const fs::path& inside) {
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        const fs::path path = entry.path();
        // Compares the two paths part by part up to the first difference or the end of the
        // shorter. With `inside` at root/a/b/c/content, root/a/b runs out first and is a folder
        // around it, root/a/b/c/content/x goes on below it, and root/a/other differs at its third
        // part and has escaped.
        const auto [end, rest] =
            std::mismatch(inside.begin(), inside.end(), path.begin(), path.end());
        if (end != inside.end() && rest == path.end()) continue;  // a folder around `inside`
        if (end == inside.end()) continue;                        // below it
        return true;
    }
    return false;
}

/// Takes the battle up again on the stage and lets it run for twelve seconds with nobody playing,
/// which plays out a turn that was saved after its drag.
void resume(const Ref<GameData>& battle) {
    Director& director = Director::sharedInstance();
    director.replaceScene(GameScene::sceneWithGameData(battle, true));
    // 480 frames of the 0.025 seconds set in `prepare` make the twelve seconds; change one and the
    // other must follow.
    for (int frame = 0; frame < 480; ++frame) {
        // Textures are in before each frame, so a run does not depend on how fast they load.
        TextureCache::sharedInstance().waitUntilIdle();
        director.runFrame();
    }
    director.end();
}

}  // namespace

void prepare() {
    static std::once_flag once;
    // Safe to call before each input: the work is done once, and other threads wait until it is
    // finished.
    std::call_once(once, [] {
        setLogSink([](LogLevel, const std::string&) {});
        fs::create_directories(scratch() / "data");
        Files::setWritablePath(scratch() / "data");
        Files::setSearchPaths(
            {Files::resourceFolder(), Files::resourceFolder() + "/server/monsters"});
        Director& director = Director::sharedInstance();
        director.setFrameSize({640, 1136});
        director.setDesignResolution({640, 1136});
        director.setAnimationInterval(0.025f);
        // The clock starts from the same time in each run, so what depends on the date can be
        // repeated.
        Clock::set(1768449600);
    });
}

std::string readAnswer(std::string_view input) {
    if (input.empty()) return "";
    // Without the cast a byte from 128 up could be negative where `char` is signed. With 42
    // parsers, 'A' is 65 and picks entry 65 - 42 = 23, `SellMonster`.
    const auto parse = kAnswerParsers[static_cast<unsigned char>(input[0]) % kAnswerParsers.size()];
    parse(std::string(input.substr(1)));
    return "";
}

std::string readSavedBattle(std::string_view input) {
    // Without a zero byte the search gives `npos`, which is brought down to the size. The
    // comparison below then adds 1 only if there is a zero to skip: "ab" cuts at 2 and leaves an
    // empty second text, where starting at 3 would throw.
    const size_t cut = std::min(input.find('\0'), input.size());
    const Ref<GameData> battle = readSavedTexts(
        std::string(input.substr(0, cut)), std::string(input.substr(cut + (cut < input.size()))));
    if (!battle) return "";

    // What the reader took in, the writer must give back in a form that reads the same.
    const std::string texts = textsOf(*battle);
    const size_t middle = texts.find('\0');
    const Ref<GameData> again = readSavedTexts(texts.substr(0, middle), texts.substr(middle + 1));
    if (!again) return "a saved battle that was taken is refused once written again";
    // The two written forms are compared, since the input itself may spell the same battle
    // differently.
    if (textsOf(*again) != texts) return "a saved battle changes when it is written again";
    // Played on only after the comparisons, because running the battle may change it.
    resume(battle);
    return "";
}

std::string readPropertyList(std::string_view input) {
    const auto value = PropertyList::parse(input);
    // Only a dictionary can be written back, so other values are done once they are read.
    if (!value || !value->isDictionary()) return "";
    const std::string text = PropertyList::serialize(value->asDictionary());
    const auto again = PropertyList::parse(text);
    if (!again || !again->isDictionary())
        return "a property list that was taken is refused once written again";
    // Writing may change the input's spelling once, but a second round must change nothing.
    if (PropertyList::serialize(again->asDictionary()) != text) {
        return "a property list changes when it is written again";
    }
    return "";
}

std::string readSkillSchedule(std::string_view input) {
    if (input.size() < 2) return "";
    if (input[0] == 'E' || input[0] == 'P') {
        // The remainder gives 0 to 127, so an enemy at no HP and one above its full 100 are tried
        // as well; 'd' is 100, exactly full.
        return drawForEnemy(input[0], static_cast<unsigned char>(input[1]) % 128, input.substr(2));
    }
    // Any other first byte only marks a table and is dropped; the second already belongs to the
    // text.
    return loadSkillTable(input.substr(1));
}

std::string readPackage(std::string_view input) {
    const fs::path root = scratch() / "package";
    // Four levels below `root`, so an entry that climbs with up to four "../" still lands where
    // `hasEscaped` looks.
    const fs::path folder = root / "a" / "b" / "c" / "content";
    fs::remove_all(root);
    // What earlier packages brought: folders to join, nested ones, and files to replace.
    fs::create_directories(folder / "pictures" / "deeper");
    std::ofstream(folder / "pictures" / "mon1.png") << "an older picture";
    // Each stream here is a temporary that closes at the end of its line, so the files are
    // complete before they are recorded.
    std::ofstream(folder / "b") << "a file where a package may want a folder";
    const FolderContents before = contentsOf(folder);
    const fs::path archive = root / "a" / "package.zip";
    std::ofstream(archive, std::ios::binary).write(input.data(), std::ssize(input));

    const bool unpacked = unpackPackage(archive, folder.string() + "/");
    // The archive lies outside the content folder and would itself be taken for an escaped file.
    fs::remove(archive);
    if (hasEscaped(root, folder)) return "a package wrote outside its folder";
    // A refusal must come before the first change or undo it, files replaced along the way
    // included.
    if (!unpacked && contentsOf(folder) != before) return "a package that was refused left a trace";
    return "";
}

}  // namespace emberlyn::fuzz
