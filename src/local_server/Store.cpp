/*
 * Keeps players, monsters, friendships, battles, claims, receipts and clan scores in SQLite.
 * Players go through one column list, which keeps the SELECT, the UPDATE, the reading and the
 * binding in step; the other tables spell out their columns, and there the order of the values
 * must follow the schema. The constructor creates the schema in a new database before any other
 * method can run. Apart from it, the methods that change data open no transaction of their own, so
 * a caller whose changes must stand or fall together holds one from `begin`.
 */
#include "local_server/Store.h"

#include <fmt/core.h>

#include <stdexcept>
#include <type_traits>

#include "data/TextHelpers.h"

namespace emberlyn::local_server {
namespace {

// Must match the `user_version` that the schema script sets at its end.
constexpr int kSchemaVersion = 1;

// AUTOINCREMENT never reuses a monster's id, which a client may still hold in its list of locks.
// A friendship is two accepted rows; a request is one row that is not accepted.
constexpr const char* kSchema = R"(
CREATE TABLE server (port INTEGER NOT NULL);
INSERT INTO server VALUES (0);
CREATE TABLE players (
    id INTEGER PRIMARY KEY, game_id INTEGER UNIQUE, game_code TEXT UNIQUE, password_hash TEXT,
    social_id TEXT, name TEXT, clan TEXT, is_computer INTEGER, is_locked INTEGER,
    session_device TEXT, created INTEGER, last_login INTEGER, exp INTEGER, stamina INTEGER,
    stamina_base INTEGER, gems INTEGER, gold INTEGER, friend_points INTEGER, box_size INTEGER,
    tutorial_progress INTEGER, first_monster INTEGER, team_index INTEGER, teams TEXT,
    bonus_day INTEGER, login_streak INTEGER, login_days INTEGER, has_liked INTEGER,
    has_rated INTEGER, invited_count INTEGER, waiting_gems INTEGER, waiting_friend_points INTEGER,
    locked_monsters TEXT, collection TEXT);
CREATE UNIQUE INDEX players_by_social_id ON players (social_id) WHERE social_id != '';
CREATE TABLE monsters (
    id INTEGER PRIMARY KEY AUTOINCREMENT, player INTEGER REFERENCES players, kind INTEGER,
    exp INTEGER, cool_down INTEGER, obtained INTEGER);
CREATE INDEX monsters_by_player ON monsters (player);
CREATE TABLE friends (
    player INTEGER REFERENCES players, other INTEGER REFERENCES players, accepted INTEGER,
    PRIMARY KEY (player, other));
CREATE TABLE cleared_tasks (
    player INTEGER REFERENCES players, task INTEGER, PRIMARY KEY (player, task));
CREATE TABLE unlocks (
    player INTEGER REFERENCES players, mission INTEGER, until INTEGER,
    PRIMARY KEY (player, mission));
CREATE TABLE battles (
    player INTEGER PRIMARY KEY REFERENCES players, task INTEGER, tutorial_progress INTEGER,
    helper INTEGER, exp INTEGER, gems INTEGER, gold INTEGER, friend_points INTEGER, captures TEXT,
    win_answer TEXT);
CREATE TABLE claimed_messages (
    player INTEGER REFERENCES players, message INTEGER, PRIMARY KEY (player, message));
CREATE TABLE receipts (digest TEXT PRIMARY KEY, player INTEGER REFERENCES players, gems INTEGER);
CREATE TABLE clan_war (day INTEGER, clan TEXT, exp INTEGER, PRIMARY KEY (day, clan));
PRAGMA user_version = 1;
)";

using Teams = std::vector<std::vector<int>>;

/// The one list of which member of a player lives in which column, apart from the id.
template <class Visit>
void forEachColumn(Player& player, Visit visit) {
    // The order here is the order of the SELECT list, of the values read and of the values bound.
    // A column added here must also exist in the schema's `players` table, or both statements
    // fail.
    visit("game_id", player.gameId);
    visit("game_code", player.gameCode);
    visit("password_hash", player.passwordHash);
    visit("social_id", player.socialId);
    visit("name", player.name);
    visit("clan", player.clan);
    visit("is_computer", player.isComputer);
    visit("is_locked", player.isLocked);
    visit("session_device", player.sessionDevice);
    visit("created", player.created);
    visit("last_login", player.lastLogin);
    visit("exp", player.exp);
    visit("stamina", player.stamina);
    visit("stamina_base", player.staminaBase);
    visit("gems", player.wallet.gems);
    visit("gold", player.wallet.gold);
    visit("friend_points", player.wallet.friendPoints);
    visit("box_size", player.boxSize);
    visit("tutorial_progress", player.tutorialProgress);
    visit("first_monster", player.firstMonsterId);
    visit("team_index", player.teamIndex);
    visit("teams", player.teams);
    visit("bonus_day", player.bonusDay);
    visit("login_streak", player.loginStreak);
    visit("login_days", player.loginDays);
    visit("has_liked", player.hasLiked);
    visit("has_rated", player.hasRated);
    visit("invited_count", player.invitedCount);
    visit("waiting_gems", player.waitingGems);
    visit("waiting_friend_points", player.waitingFriendPoints);
    visit("locked_monsters", player.lockedMonsters);
    visit("collection", player.collection);
}

/// The column names, each followed by `suffix`, joined by commas.
std::string columnList(std::string_view suffix) {
    std::string list;
    Player any;
    forEachColumn(any, [&](const char* name, const auto&) {
        list += fmt::format("{}{}{}", list.empty() ? "" : ", ", name, suffix);
    });
    return list;
}

// Serves whole numbers and flags alike; a flag becomes true for a nonzero column. Text and teams
// take the overloads below, which are preferred because they are not templates.
template <class Number>
void readColumn(const Statement& row, int column, Number& value) {
    value = static_cast<Number>(row.int64(column));
}

void readColumn(const Statement& row, int column, std::string& value) {
    value = row.text(column);
}

void readColumn(const Statement& row, int column, Teams& teams) {
    auto ids = sToIV(row.text(column));
    // Pads a shorter list with 0 and cuts a longer one, so that the loop stays within the teams.
    ids.resize(kTeamCount * kTeamSize);
    // The flat list holds one team after another: were a team 5 long, index 7 would be slot 2 of
    // team 1.
    for (int i = 0; i < std::ssize(ids); ++i) teams[i / kTeamSize][i % kTeamSize] = ids[i];
}

template <class Value>
void bindColumn(Statement& statement, const Value& value) {
    statement.bind(value);
}

void bindColumn(Statement& statement, const Teams& teams) {
    std::vector<int> ids;
    for (const auto& team : teams) ids.insert(ids.end(), team.begin(), team.end());
    statement.bind(ivToS(ids));
}

std::vector<int> firstColumn(Statement rows) {
    std::vector<int> values;
    while (rows.step()) values.push_back(rows.number(0));
    return values;
}

OwnedMonster readMonster(const Statement& row) {
    // The queries whose rows end here must select id, kind, exp, cool_down and obtained in this
    // order.
    return {row.number(0), row.number(1), row.number(2), row.number(3), row.int64(4)};
}

}  // namespace

Store::Store(const std::filesystem::path& file) : database_(file) {
    // Reading the version and running the script share one transaction, so a script that fails
    // halfway leaves no partial schema behind.
    auto transaction = begin();
    const auto version = database_.scalar("PRAGMA user_version");
    if (version > kSchemaVersion) throw std::runtime_error("the database is of a newer version");
    // SQLite reports version 0 for a new database. Version 1 needs no work, and a second run of
    // the script would fail on the existing tables.
    if (version == 0) database_.runScript(kSchema);
    transaction.commit();
}

int Store::lastPort() {
    return static_cast<int>(database_.scalar("SELECT port FROM server"));
}

void Store::setLastPort(int port) {
    database_.run("UPDATE server SET port = ?", port);
}

template <class Value>
std::optional<Player> Store::playerWhere(const char* condition, const Value& value) {
    // Built once for each type of `value`. `condition` becomes part of the SQL itself, so the
    // methods below pass fixed text there and bind only `value`.
    static const std::string select = "SELECT id, " + columnList("") + " FROM players WHERE ";
    auto row = database_.query(select + condition, value);
    if (!row.step()) return std::nullopt;
    Player player{.id = row.number(0)};
    int column = 0;
    // Column 0 is the id, so the listed members begin at column 1, hence the increment before the
    // read.
    forEachColumn(player, [&](const char*, auto& member) { readColumn(row, ++column, member); });
    return player;
}

std::optional<Player> Store::playerById(int id) {
    return playerWhere("id = ?", id);
}

std::optional<Player> Store::playerByGameId(int gameId) {
    return playerWhere("game_id = ?", gameId);
}

std::optional<Player> Store::playerByGameCode(const std::string& gameCode) {
    return playerWhere("game_code = ?", gameCode);
}

std::optional<Player> Store::playerBySocialId(const std::string& socialId) {
    // The second condition repeats that of the partial index, which SQLite uses only for a query
    // that implies it.
    return playerWhere("social_id = ? AND social_id != ''", socialId);
}

std::vector<int> Store::strangersTo(int playerId, int people) {
    // The limit applies to human players alone: with `people` 20 and 8 computer players, up to 28
    // ids come back. A pending request excludes nobody, as the subquery looks at accepted rows
    // only. The result is ordered by id, not by login.
    return firstColumn(database_.query(
        "WITH strangers AS (SELECT id, is_computer, last_login FROM players"
        "  WHERE id != ?1 AND NOT is_locked"
        "  AND id NOT IN (SELECT other FROM friends WHERE player = ?1 AND accepted))"
        "SELECT id FROM strangers WHERE is_computer OR id IN"
        "  (SELECT id FROM strangers WHERE NOT is_computer ORDER BY last_login DESC LIMIT ?2)"
        "ORDER BY id",
        playerId, people));
}

void Store::save(Player& player) {
    // A new player gets an empty row first, so that the one UPDATE below serves both cases. The id
    // is set on the caller's object, which makes a second `save` an update of the same row.
    if (player.id == 0) {
        database_.run("INSERT INTO players DEFAULT VALUES");
        player.id = database_.lastInsertedId();
    }
    static const std::string sql = "UPDATE players SET " + columnList(" = ?") + " WHERE id = ?";
    // Writes every listed column, so saving an older copy of a player undoes what was saved since
    // it was read.
    auto update = database_.query(sql);
    forEachColumn(player, [&](const char*, const auto& member) { bindColumn(update, member); });
    update.bind(player.id);
    update.step();
}

std::vector<OwnedMonster> Store::monstersOf(int playerId) {
    // Ids only grow under AUTOINCREMENT, so the order by id is the order of creation.
    auto rows = database_.query(
        "SELECT id, kind, exp, cool_down, obtained FROM monsters WHERE player = ? ORDER BY id",
        playerId);
    std::vector<OwnedMonster> monsters;
    while (rows.step()) monsters.push_back(readMonster(rows));
    return monsters;
}

std::optional<OwnedMonster> Store::monster(int playerId, int playerMonsterId) {
    auto row = database_.query(
        "SELECT id, kind, exp, cool_down, obtained FROM monsters WHERE player = ? AND id = ?",
        playerId, playerMonsterId);
    if (!row.step()) return std::nullopt;
    return readMonster(row);
}

int Store::addMonster(int playerId, const OwnedMonster& monster) {
    // `monster.id` is ignored; the NULL makes SQLite assign the id.
    database_.run("INSERT INTO monsters VALUES (NULL, ?, ?, ?, ?, ?)", playerId, monster.kindId,
                  monster.exp, monster.coolDown, monster.obtained);
    return database_.lastInsertedId();
}

void Store::updateMonster(const OwnedMonster& monster) {
    // Neither the owner nor `obtained` is written. The row is found by id alone, so the owner must
    // have been checked before, as `World::monsterOf` does.
    database_.run("UPDATE monsters SET kind = ?, exp = ?, cool_down = ? WHERE id = ?",
                  monster.kindId, monster.exp, monster.coolDown, monster.id);
}

void Store::removeMonster(int playerMonsterId) {
    database_.run("DELETE FROM monsters WHERE id = ?", playerMonsterId);
}

std::vector<int> Store::friendsOf(int playerId) {
    return firstColumn(database_.query(
        "SELECT other FROM friends WHERE player = ? AND accepted ORDER BY other", playerId));
}

std::vector<int> Store::requestsTo(int playerId) {
    return firstColumn(database_.query(
        "SELECT player FROM friends WHERE other = ? AND NOT accepted ORDER BY player", playerId));
}

bool Store::areFriends(int playerId, int otherId) {
    // One direction is enough, since `makeFriends` and `separate` write and delete both rows
    // together.
    return database_.scalar("SELECT accepted FROM friends WHERE player = ? AND other = ?", playerId,
                            otherId) != 0;
}

bool Store::hasRequested(int fromId, int toId) {
    return database_.scalar("SELECT NOT accepted FROM friends WHERE player = ? AND other = ?",
                            fromId, toId) != 0;
}

void Store::addRequest(int fromId, int toId) {
    // IGNORE keeps an existing row, so a repeated request changes nothing and a friendship does
    // not fall back to a request.
    database_.run("INSERT OR IGNORE INTO friends VALUES (?, ?, 0)", fromId, toId);
}

void Store::makeFriends(int playerId, int otherId) {
    // REPLACE turns a waiting request into an accepted row, whichever side sent it, and the
    // opposite row is written with it.
    database_.run("REPLACE INTO friends VALUES (?1, ?2, 1), (?2, ?1, 1)", playerId, otherId);
}

void Store::separate(int playerId, int otherId) {
    database_.run(
        "DELETE FROM friends WHERE (player = ?1 AND other = ?2) OR (player = ?2 AND other = ?1)",
        playerId, otherId);
}

std::set<int> Store::clearedTasks(int playerId) {
    const auto ids =
        firstColumn(database_.query("SELECT task FROM cleared_tasks WHERE player = ?", playerId));
    return {ids.begin(), ids.end()};
}

void Store::markCleared(int playerId, int taskId) {
    database_.run("INSERT OR IGNORE INTO cleared_tasks VALUES (?, ?)", playerId, taskId);
}

Time Store::unlockedUntil(int playerId, int missionId) {
    return database_.scalar("SELECT until FROM unlocks WHERE player = ? AND mission = ?", playerId,
                            missionId);
}

void Store::unlock(int playerId, int missionId, Time until) {
    database_.run("REPLACE INTO unlocks VALUES (?, ?, ?)", playerId, missionId, until);
}

std::optional<Battle> Store::battleOf(int playerId) {
    auto row = database_.query(
        "SELECT task, tutorial_progress, helper, exp, gems, gold, friend_points, captures,"
        " win_answer FROM battles WHERE player = ?",
        playerId);
    if (!row.step()) return std::nullopt;
    // The numbers are positions in the SELECT list above, and must move with it.
    return Battle{.taskId = row.number(0),
                  .tutorialProgress = row.number(1),
                  .helperId = row.number(2),
                  .exp = row.number(3),
                  .reward = {row.number(4), row.number(5), row.number(6)},
                  .captures = sToIV(row.text(7)),
                  .winAnswer = row.text(8)};
}

void Store::saveBattle(int playerId, const Battle& battle) {
    // The table has one row for a player, so a new battle replaces the last one, and saving a
    // battle again with `winAnswer` set records the win.
    database_.run("REPLACE INTO battles VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)", playerId,
                  battle.taskId, battle.tutorialProgress, battle.helperId, battle.exp,
                  battle.reward.gems, battle.reward.gold, battle.reward.friendPoints,
                  ivToS(battle.captures), battle.winAnswer);
}

bool Store::hasClaimed(int playerId, int messageId) {
    return database_.scalar("SELECT 1 FROM claimed_messages WHERE player = ? AND message = ?",
                            playerId, messageId) != 0;
}

bool Store::claim(int playerId, int messageId) {
    // The check and the insert are one statement: the primary key lets the first claim in, while a
    // repeat changes no row, so the count is 0.
    return database_.run("INSERT OR IGNORE INTO claimed_messages VALUES (?, ?)", playerId,
                         messageId) > 0;
}

std::optional<Receipt> Store::receipt(const std::string& digest) {
    auto row = database_.query("SELECT player, gems FROM receipts WHERE digest = ?", digest);
    if (!row.step()) return std::nullopt;
    return Receipt{row.number(0), row.number(1)};
}

void Store::addReceipt(const std::string& digest, const Receipt& receipt) {
    // Has no IGNORE or REPLACE: a digest already stored breaks the primary key, so look it up with
    // `receipt` first.
    database_.run("INSERT INTO receipts VALUES (?, ?, ?)", digest, receipt.playerId, receipt.gems);
}

int Store::clanScore(Time day, const std::string& clan) {
    // SQLite adds up in 64 bits; the cap keeps the score within int before the cast, and the
    // difference of two scores too.
    return static_cast<int>(database_.scalar(
        "SELECT min(exp, 999999999) FROM clan_war WHERE day = ? AND clan = ?", day, clan));
}

void Store::addClanScore(Time day, const std::string& clan, int exp) {
    // The first gain of a clan on a day inserts the row and later ones add to it: 30 and then 50
    // leave 80.
    database_.run(
        "INSERT INTO clan_war VALUES (?1, ?2, ?3)"
        " ON CONFLICT (day, clan) DO UPDATE SET exp = exp + ?3",
        day, clan, exp);
}

}  // namespace emberlyn::local_server
