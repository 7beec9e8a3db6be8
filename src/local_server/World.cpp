/*
 * Carries out the operations that need the stored data together with the game content or the
 * current time: finding and creating players, giving monsters and settling the clan war. New
 * players, human or computer, leave `newPlayer` without an id; the first `save` gives them the one
 * that `giveMonster` needs, and a second `save` stores the teams that name the new monsters.
 * `addComputerPlayers` has to run before `createPlayer`, which looks up the computer players and
 * throws if one is not stored.
 */
#include "local_server/World.h"

#include <algorithm>

#include "data/Formulas.h"
#include "data/TimeHelpers.h"
#include "local_server/Refusal.h"
#include "local_server/Secrets.h"

namespace emberlyn::local_server {
namespace {

// Nine digits, where computer players have eight.
constexpr int kFirstGameId = 100'000'000;
// Exclusive, as `randomNumber` never returns its upper bound: the highest id is 999'999'999.
constexpr int kGameIdLimit = 1'000'000'000;
constexpr int kGameCodeBytes = 16;

Player newPlayer(int gameId, const std::string& name, const std::string& clan, Time now) {
    Player player{.gameId = gameId,
                  .gameCode = randomToken(kGameCodeBytes),
                  .name = name,
                  .clan = clan,
                  .created = now,
                  .lastLogin = now};
    player.fillStamina(now);
    return player;
}

}  // namespace

Player World::player(int playerId) {
    // The result is a copy, so changes to it last only after `Store::save`.
    auto found = store.playerById(playerId);
    require(found.has_value(), "no such player");
    return std::move(*found);
}

OwnedMonster World::monsterOf(const Player& player, int playerMonsterId) {
    // The search includes the owner, so another player's monster is refused just like one that
    // does not exist.
    const auto found = store.monster(player.id, playerMonsterId);
    require(found.has_value(), "not the player's monster");
    return *found;
}

int World::giveMonster(const Player& player, int monsterId, int level) {
    const MonsterKind& kind = content.kind(monsterId);
    // The level is kept between 1 and the kind's highest: where that is 50, level 0 becomes 1 and
    // 99 becomes 50.
    return store.addMonster(player.id,
                            {.kindId = monsterId,
                             .exp = monLvToExp(std::clamp(level, 1, kind.maxLevel), kind.expType),
                             .coolDown = kind.initialCoolDown,
                             .obtained = now});
}

Player World::createPlayer(const std::string& name, const std::string& clan, int firstMonsterId) {
    require(clan == kCorvane || clan == kPhoenix, "no such clan");
    int gameId = 0;
    // Game ids are unique in the database, so a number already taken is drawn again.
    do {
        gameId = randomNumber(kFirstGameId, kGameIdLimit);
    } while (store.playerByGameId(gameId));

    Player player = newPlayer(gameId, name, clan, now);
    player.firstMonsterId = firstMonsterId;
    store.save(player);

    const int leader = giveMonster(player, firstMonsterId);
    for (auto& team : player.teams) team[0] = leader;
    // The last slot stays empty for the team-editing lesson.
    int slot = 1;
    for (const int companion : content.companions) {
        if (content.kind(companion).element == content.kind(firstMonsterId).element) continue;
        // The slot is checked before `giveMonster` runs, so a companion without a place in the
        // team is not created at all.
        if (slot < kTeamSize - 1) player.teams[0][slot++] = giveMonster(player, companion);
    }
    store.save(player);

    for (const ComputerPlayer& computer : content.computerPlayers) {
        const int computerId = store.playerByGameId(computer.gameId).value().id;
        if (computer.relation == Relation::Friend) store.makeFriends(player.id, computerId);
        if (computer.relation == Relation::Request) store.addRequest(computerId, player.id);
    }
    return player;
}

void World::addComputerPlayers() {
    for (const ComputerPlayer& computer : content.computerPlayers) {
        // A repeated call adds only those still missing; a later change to the content does not
        // reach a computer player already stored.
        if (store.playerByGameId(computer.gameId)) continue;
        Player player = newPlayer(computer.gameId, computer.name, computer.clan, now);
        player.isComputer = true;
        player.exp = playerLvToExp(computer.level);
        store.save(player);
        player.teams[0][0] = giveMonster(player, computer.monsterId, computer.monsterLevel);
        store.save(player);
    }
}

std::string World::lastWarWinner() {
    const Time day = gameDay(now) - 1;
    const int lead = store.clanScore(day, kCorvane) - store.clanScore(day, kPhoenix);
    // A tie is decided by the day's number: with equal scores, day 20000 goes to `kCorvane` and
    // day 20001 to `kPhoenix`.
    return lead > 0 || (lead == 0 && day % 2 == 0) ? kCorvane : kPhoenix;
}

}  // namespace emberlyn::local_server
