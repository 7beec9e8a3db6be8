#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "local_server/Wallet.h"

namespace emberlyn::local_server {

/// Seconds since 1970.
using Time = std::int64_t;

struct StatRange {
    int min = 0;
    int max = 0;
};

struct MonsterKind {
    int id = 0;
    std::string name;
    int element = 0;
    int faction = 0;
    int rarity = 0;
    int maxLevel = 0;
    int cost = 0;
    StatRange hp;
    StatRange attack;
    StatRange recovery;
    std::string growth;
    int expType = 0;
    int mixMultiplier = 0;
    int price = 0;
    std::string activeSkill;
    int initialCoolDown = 0;
    int bestCoolDown = 0;
    std::string leaderSkill;
    int evolvesTo = 0;
    std::vector<int> materials;
    int gemWeight = 0;
    int friendPointWeight = 0;
};

struct Enemy {
    int monsterId = 0;
    int hp = 0;
    int attack = 0;
    int defence = 0;
    int firstCoolDown = 0;
    int coolDown = 0;
    int capturePercent = 0;
    std::string skills;
    std::string preemptiveSkills;
};

using Waves = std::vector<std::vector<Enemy>>;

struct Task {
    int id = 0;
    std::string title;
    int stamina = 0;
    int exp = 0;
    int goldPerEnemy = 0;
    Waves waves;
};

/// From `start` up to, but not including, `end`; both 0 for none.
struct Period {
    Time start = 0;
    Time end = 0;
};

/// A span that returns every day, in hours of the server's clock. It may run over midnight.
struct DailyHours {
    int from = 0;
    int to = 0;

    /// The span that `now` lies in.
    std::optional<Period> periodAt(Time now) const;
};

enum class MissionEvent { None = 0, DoubleExp = 1, HalfStamina = 2, MoreDrops = 3, DoubleGold = 4 };

/// What a mission asks of a team; 0 asks nothing.
struct TeamConditions {
    int faction = 0;
    int element = 0;
    int maxRarity = 0;
    int maxLevel = 0;
    int maxCost = 0;
};

struct Mission {
    int id = 0;
    std::string title;
    int color = 0;
    int theme = 0;
    std::optional<DailyHours> hours;
    MissionEvent event = MissionEvent::None;
    std::optional<DailyHours> eventHours;
    std::string orbs;
    TeamConditions conditions;
    int price = 0;
    int unlockSeconds = 0;
    int minStamina = 0;
    std::vector<Task> tasks;

    bool isOpenAt(Time now) const { return !hours || hours->periodAt(now); }
    std::optional<Period> eventPeriodAt(Time now) const;
    MissionEvent eventAt(Time now) const { return eventPeriodAt(now) ? event : MissionEvent::None; }
};

struct Area {
    int id = 0;
    std::string title;
    std::vector<Mission> missions;
};

struct TutorialBattle {
    int exp = 0;
    int goldPerEnemy = 0;
    int gems = 0;
    /// What the last enemy leaves: nothing, one kind, or a kind for each element.
    std::vector<int> captures;
    Waves waves;
};

enum class Relation { Friend = 1, Request = 2, Stranger = 3 };

struct ComputerPlayer {
    int gameId = 0;
    std::string name;
    std::string clan;
    int level = 0;
    int monsterId = 0;
    int monsterLevel = 0;
    Relation relation = Relation::Stranger;
};

struct Message {
    int id = 0;
    std::string subject;
    std::string content;
    Wallet bonus;
};

struct Package {
    int batchId = 0;
    int version = 0;
    std::string file;
};

/// Everything that the server offers and no player changes, read from the tables of one folder.
struct Content final {
    /// Throws `std::runtime_error` for a table that is missing, malformed or names what no other
    /// table has.
    static Content load(const std::filesystem::path& folder);

    bool hasKind(int monsterId) const { return monsterId >= 1 && monsterId <= std::ssize(kinds); }
    const MonsterKind& kind(int monsterId) const;

    std::vector<MonsterKind> kinds;
    std::vector<Area> areas;
    std::vector<TutorialBattle> tutorial;  ///< By progress, from 1.
    std::vector<ComputerPlayer> computerPlayers;
    std::vector<Message> messages;
    std::map<int, Wallet> streakBonuses;  ///< By the day of the week of logins, from 1.
    std::map<int, Wallet> totalBonuses;
    std::vector<Package> packages;

    int masterVersion = 0;
    std::vector<int> firstMonsters;
    std::vector<int> companions;
    std::string noticeTitle;
    std::string noticeHtml;
    std::string gemSummonMessage;
    std::string friendSummonMessage;
    /// What each gem pack gives, when it is not its base count; only tests set it.
    std::optional<std::vector<int>> gemOffer;
    std::string gemOfferMessage;
};

}  // namespace emberlyn::local_server
