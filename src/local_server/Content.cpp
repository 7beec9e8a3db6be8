/*
 * Loads the game's tables from a folder into one Content, and answers which monster kind has an id
 * and which opening of some daily hours a moment falls in. Loader fills the content table by
 * table, checking each reference against what it has read so far, so the order of its steps
 * matters. Enemies serve only as templates during the load: waves take scaled copies of them, and
 * the templates go away with the loader. A failed check is meant to end the load, so later code
 * can index kinds, waves and lessons without testing them again.
 */
#include "local_server/Content.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "data/TimeHelpers.h"
#include "local_server/Table.h"
#include "local_server/Text.h"

namespace emberlyn::local_server {
namespace {

constexpr Time kHour = 3600;
constexpr Time kDay = 24 * kHour;
// Must match the number of elements that readKind lists, since a lesson may hold one capture for
// each.
constexpr std::size_t kElementCount = 5;

// Turns 18-20 into {18, 20}, and an empty column into no hours. The start may be later than the
// end, as in 22-2, for hours that pass midnight. The size is tested first, so that no absent
// number is read.
std::optional<DailyHours> readHours(const Row& row, const std::string& column) {
    const auto hours = row.numbers(column, '-');
    if (hours.empty()) return std::nullopt;
    row.expect(hours.size() == 2 && hours[0] < 24 && hours[1] <= 24, "bad " + column);
    return DailyHours{hours[0], hours[1]};
}

Wallet readWallet(const Row& row) {
    return {row.number("gems"), row.number("gold"), row.number("friend_points")};
}

// A choice gives the place of the word in its list, counted from 1: fire is 1 and dark is 5. The
// order of the words is therefore part of the data, and the tutorial picks captures by it.
MonsterKind readKind(const Row& row) {
    return {
        .id = row.number("id"),
        .name = row.text("name"),
        .element = row.choice("element", {"fire", "water", "wood", "light", "dark"}),
        .faction = row.choice("faction", {"evolve", "mix", "man", "beast", "elf", "god", "demon"}),
        .rarity = row.number("rarity"),
        .maxLevel = row.number("max_level"),
        .cost = row.number("cost"),
        .hp = {row.number("min_hp"), row.number("max_hp")},
        .attack = {row.number("min_atk"), row.number("max_atk")},
        .recovery = {row.number("min_rp"), row.number("max_rp")},
        .growth = row.text("growth"),
        .expType = row.number("exp_type"),
        .mixMultiplier = row.number("mix_multiplier"),
        .price = row.number("price"),
        .activeSkill = row.text("active_skill"),
        .initialCoolDown = row.number("initial_cd"),
        .bestCoolDown = row.number("best_cd"),
        .leaderSkill = row.text("leader_skill"),
        .evolvesTo = row.number("evolves_to"),
        .materials = row.numbers("materials"),
        .gemWeight = row.number("gem_weight"),
        .friendPointWeight = row.number("fpt_weight"),
    };
}

// The event column holds 0 to 4, but choice counts from 1, so 1 is taken off to get the written
// number back.
Mission readMission(const Row& row) {
    return {
        .id = row.number("id"),
        .title = row.text("title"),
        .color = row.number("color"),
        .theme = row.number("theme"),
        .hours = readHours(row, "hours"),
        .event = static_cast<MissionEvent>(row.choice("event", {"0", "1", "2", "3", "4"}) - 1),
        .eventHours = readHours(row, "event_hours"),
        .orbs = row.text("orbs"),
        .conditions = {row.number("faction"), row.number("element"), row.number("max_rarity"),
                       row.number("max_level"), row.number("max_cost")},
        .price = row.number("price"),
        .unlockSeconds = row.number("unlock_seconds"),
        .minStamina = row.number("min_stamina"),
    };
}

/// Reads the tables in an order in which each names only what is already known.
class Loader final {
public:
    explicit Loader(std::filesystem::path folder) : folder_(std::move(folder)) {}

    // Kinds come first because enemies, lessons, computer players and settings name them. Enemies
    // come before quests and the tutorial, whose waves are built from them.
    Content load() {
        readKinds();
        readEnemies();
        readQuests();
        readTutorial();
        readComputerPlayers();
        readGifts();
        readSettings();
        // The content is moved out of the loader, so load is good for one call.
        return std::move(content_);
    }

private:
    std::vector<Row> table(const char* name) const { return readTable(folder_ / name); }

    std::vector<int> kindsIn(const Row& row, const std::string& column) const {
        const auto ids = row.numbers(column);
        for (const int id : ids) row.expect(content_.hasKind(id), "unknown kind in " + column);
        return ids;
    }

    // Checks the column through kindsIn before reading it as a single number.
    int kindIn(const Row& row, const std::string& column) const {
        kindsIn(row, column);
        return row.number(column);
    }

    // Waves are parted by | and the enemies in one by spaces, so "a b|c" is a wave of two and then
    // a wave of one.
    Waves wavesIn(const Row& row, int hpPercent, int attackPercent) const {
        Waves waves;
        for (const auto wave : split(row.text("waves"), '|')) {
            waves.emplace_back();
            for (const auto key : split(wave, ' ')) {
                const auto found = enemies_.find(std::string(key));
                row.expect(found != enemies_.end(), "unknown enemy " + std::string(key));
                // A copy, so the scaling below leaves the template as it was for other tasks.
                Enemy& enemy = waves.back().emplace_back(found->second);
                // Multiplies before dividing, since whole numbers would turn 50 / 100 into 0. An
                // hp of 33 at 50 percent becomes 16, as the fraction is dropped. Defence follows
                // the attack percentage.
                enemy.hp = enemy.hp * hpPercent / 100;
                enemy.attack = enemy.attack * attackPercent / 100;
                enemy.defence = enemy.defence * attackPercent / 100;
            }
            row.expect(!waves.back().empty(), "an empty wave");
        }
        // With the check for empty waves, this lets planTutorialBattle take the last enemy of the
        // last wave without looking first.
        row.expect(!waves.empty(), "no waves");
        return waves;
    }

    void readKinds() {
        const auto rows = table("monsters.tsv");
        for (const Row& row : rows) {
            content_.kinds.push_back(readKind(row));
            // Ids must run 1, 2, 3 in file order, because Content::kind finds a kind by its place.
            row.expect(content_.kinds.back().id == std::ssize(content_.kinds), "a gap in the ids");
        }
        // A second pass, since a kind may evolve into one from a later row or need it as material.
        // An evolves_to of 0 means none and is not looked up.
        for (const Row& row : rows) {
            if (row.number("evolves_to") != 0) kindIn(row, "evolves_to");
            kindsIn(row, "materials");
        }
    }

    void readEnemies() {
        for (const Row& row : table("enemies.tsv")) {
            // A key that appears twice keeps its last row.
            enemies_[row.text("key")] = {
                kindIn(row, "monster"), row.number("hp"),       row.number("atk"),
                row.number("defence"),  row.number("first_cd"), row.number("cd"),
                row.number("capture"),  row.text("skills"),     row.text("preemptive")};
        }
    }

    void readQuests() {
        // Tasks are grouped by mission id, in file order, until their missions are read.
        std::map<int, std::vector<Task>> tasks;
        for (const Row& row : table("tasks.tsv")) {
            tasks[row.number("mission")].push_back(
                {row.number("id"), row.text("title"), row.number("stamina"), row.number("exp"),
                 row.number("gold"),
                 wavesIn(row, row.number("hp_scale"), row.number("atk_scale"))});
        }
        for (const Row& row : table("areas.tsv")) {
            content_.areas.push_back({row.number("id"), row.text("title")});
        }
        for (const Row& row : table("missions.tsv")) {
            const auto area = std::ranges::find(content_.areas, row.number("area"), &Area::id);
            row.expect(area != content_.areas.end(), "unknown area");
            Mission& mission = area->missions.emplace_back(readMission(row));
            // Taking the tasks out of the map does two checks in one: a mission id used twice
            // finds nothing the second time, and whatever is left at the end belongs to no
            // mission.
            auto own = tasks.extract(mission.id);
            row.expect(!own.empty(), "a mission without tasks");
            mission.tasks = std::move(own.mapped());
        }
        if (!tasks.empty()) throw std::runtime_error("tasks.tsv names an unknown mission");
    }

    void readTutorial() {
        for (const Row& row : table("tutorial.tsv")) {
            const auto captures = kindsIn(row, "capture");
            // A lesson gives no capture, the same one to everybody, or one for each element.
            row.expect(captures.size() <= 1 || captures.size() == kElementCount, "bad capture");
            content_.tutorial.push_back({row.number("exp"), row.number("gold"), row.number("gems"),
                                         captures, wavesIn(row, 100, 100)});
            // Tested after the push, so the first row must say 1, the second 2 and so on. The
            // player's progress less 1 is then the lesson's index.
            row.expect(row.number("progress") == std::ssize(content_.tutorial), "out of order");
        }
    }

    void readComputerPlayers() {
        for (const Row& row : table("computer_players.tsv")) {
            // Called only to check the word; the clan itself is stored as text.
            row.choice("clan", {"corvane", "phoenix"});
            // Relation takes the place in the list as it is, with friend as 1, unlike the mission
            // event, which takes 1 off.
            content_.computerPlayers.push_back(
                {row.number("game_id"), row.text("name"), row.text("clan"), row.number("level"),
                 kindIn(row, "monster"), row.number("monster_level"),
                 static_cast<Relation>(row.choice("relation", {"friend", "request", "stranger"}))});
        }
    }

    void readGifts() {
        for (const Row& row : table("messages.tsv")) {
            row.expect(readWallet(row) != Wallet(), "a message without a bonus");
            content_.messages.push_back(
                {row.number("id"), row.text("subject"), row.text("content"), readWallet(row)});
        }
        for (const Row& row : table("login_bonuses.tsv")) {
            const bool streak = row.choice("kind", {"streak", "total"}) == 1;
            // A reference, so that the wallet below lands in the content itself and not in a copy.
            auto& bonuses = streak ? content_.streakBonuses : content_.totalBonuses;
            bonuses[row.number("day")] = readWallet(row);
        }
    }

    void readSettings() {
        for (const Row& row : table("packages.tsv")) {
            content_.packages.push_back(
                {row.number("batch"), row.number("version"), row.text("file")});
        }
        // This table has one setting in each row. They are gathered into a single Row, so that the
        // settings can be read by name like columns.
        std::map<std::string, std::string> values;
        for (const Row& row : table("game.tsv")) values[row.text("key")] = row.text("value");
        const Row game("game.tsv", std::move(values));
        content_.masterVersion = game.number("master_version");
        content_.firstMonsters = kindsIn(game, "first_monsters");
        content_.companions = kindsIn(game, "companions");
        content_.noticeTitle = game.text("notice_title");
        content_.gemSummonMessage = game.text("gem_summon_message");
        content_.friendSummonMessage = game.text("friend_summon_message");

        std::ifstream news(folder_ / "site" / "news.html");
        if (!news) throw std::runtime_error("cannot read site/news.html");
        // Stream buffer iterators keep the spaces and line breaks that formatted reading would
        // skip.
        content_.noticeHtml.assign(std::istreambuf_iterator<char>(news), {});
    }

    std::filesystem::path folder_;
    Content content_;
    std::map<std::string, Enemy> enemies_;
};

}  // namespace

std::optional<Period> DailyHours::periodAt(Time now) const {
    // Seconds since the latest opening, by the server's clock. Adding a day keeps the value from
    // going below zero for small times, as % would keep the minus sign.
    const Time sinceOpening = (now + kServerZoneOffset - from * kHour + kDay) % kDay;
    // For 22-2 the length is 2 + 24 - 22 = 4 hours. Equal hours give 24, a whole day.
    const Time length = (to > from ? to - from : to + 24 - from) * kHour;
    if (sinceOpening >= length) return std::nullopt;
    // At 23:30, hours of 22-2 opened 5400 seconds ago, so the period runs from now - 5400 to now +
    // 9000. The closing moment itself is already outside.
    return Period{now - sinceOpening, now - sinceOpening + length};
}

// Empty both for a mission without event hours and outside of them.
std::optional<Period> Mission::eventPeriodAt(Time now) const {
    return eventHours ? eventHours->periodAt(now) : std::nullopt;
}

Content Content::load(const std::filesystem::path& folder) {
    return Loader(folder).load();
}

// Ids count from 1, so kind 1 is at index 0. An unknown id throws before the index is used.
const MonsterKind& Content::kind(int monsterId) const {
    if (!hasKind(monsterId)) {
        throw std::runtime_error("no monster kind " + std::to_string(monsterId));
    }
    return kinds[monsterId - 1];
}

}  // namespace emberlyn::local_server
