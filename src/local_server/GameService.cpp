/*
 * Turns one request into one JSON answer. The public entry points take the mutex, and the private
 * helpers rely on it being held. A request passes through run, which checks the API login, finds
 * the action, identifies and admits the player, and stores the result in one transaction; write
 * then wraps the envelope around the payload or the error. Outcome travels along by reference, so
 * that what admit learned reaches the envelope even when the request is refused.
 */
#include "local_server/GameService.h"

#include "data/TimeHelpers.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "local_server/Paths.h"
#include "local_server/Refusal.h"
#include "local_server/Secrets.h"

namespace emberlyn::local_server {
namespace {

// A social id, when given, is the only key looked up. An unknown game id and a wrong password give
// the same empty result, so the refusal does not tell them apart.
std::optional<Player> findByCredentials(Store& store, const Request& request) {
    if (const std::string socialId = request.socialId(); !socialId.empty()) {
        return store.playerBySocialId(socialId);
    }
    auto player = store.playerByGameId(request.number("game_id"));
    if (player && verifyPassword(request.text("password"), player->passwordHash)) return player;
    return std::nullopt;
}

}  // namespace

GameService::GameService(Content content, const std::filesystem::path& databaseFile,
                         Conditions conditions, std::uint32_t seed)
    : content_(std::move(content)),
      store_(databaseFile),
      conditions_(std::move(conditions)),
      luck_(seed) {
    for (auto table :
         {accountActions(), friendActions(), monsterActions(), questActions(), shopActions()}) {
        actions_.merge(table);
    }
    withWorld([](World& world) { world.addComputerPlayers(); });
}

std::string GameService::answer(const Request& request) {
    const std::lock_guard lock(mutex_);
    // Made once for each request, so that the action and the envelope use the same time.
    World world = currentWorld();
    Outcome outcome;
    try {
        // When run throws, its transaction is already undone and the payload is still empty, so
        // the answer carries the error alone.
        outcome.payload = run(world, request, outcome);
        outcome.succeeded = true;
    } catch (const Refusal& refusal) {
        outcome.payload.set("error", refusal.what());
    } catch (const std::exception& failure) {
        logWarning("local server: {}", failure.what());
        outcome.payload.set("error", "the server failed");
    }
    return write(world, request, outcome);
}

std::string GameService::refuse(const Request& request) {
    const std::lock_guard lock(mutex_);
    World world = currentWorld();
    // The default outcome reports failure but leaves the session and the right to play intact.
    return write(world, request, {});
}

World GameService::currentWorld() {
    return {content_, store_, luck_, Clock::now() + conditions_.clockOffset};
}

Json GameService::run(World& world, const Request& request, Outcome& outcome) {
    require(sameSecret(request.raw("api_user"), conditions_.apiUser) &&
                sameSecret(request.raw("api_pass"), conditions_.apiPassword),
            "wrong API user or password");
    require(!conditions_.inMaintenance, "under maintenance");
    const auto found = actions_.find(request.raw("api_action"));
    require(found != actions_.end(), "unknown action");
    const Action& action = found->second;

    // Opened before the player is read, so that reading, changing and saving him form one unit. A
    // refusal from here on rolls back whatever was written.
    auto transaction = store_.begin();
    Call call{world, request, {}, conditions_.baseUrl, conditions_.quickPasswordHashing};
    if (action.access != Access::Anyone) {
        call.player = identify(world, request, action.access);
        admit(call.player, request, action.access, outcome);
        call.player.regainStamina(world.now);
    }
    Json payload = action.run(call);
    // Actions change call.player in memory and it is stored here, once. An id of 0 means that the
    // call has no player to store.
    if (call.player.id != 0) store_.save(call.player);
    transaction.commit();
    return payload;
}

Player GameService::identify(World& world, const Request& request, Access access) {
    auto player = access == Access::Credentials
                      ? findByCredentials(world.store, request)
                      : world.store.playerByGameCode(request.raw("game_code"));
    require(player && !player->isComputer, "no such account");
    if (access == Access::Session) {
        require(player->id == request.number("player_id"), "not that player's game code");
    }
    return std::move(*player);
}

void GameService::admit(Player& player, const Request& request, Access access, Outcome& outcome) {
    outcome.mayPlay = !player.isLocked;
    require(outcome.mayPlay, "the account is locked");

    const std::string device = request.raw("udid");
    // A login moves the session to its device; a session request may only claim one that has no
    // device yet. With "A" recorded, a session request from "B" is refused, but a login from "B"
    // records "B", and then "A" is refused.
    if (access != Access::Session || player.sessionDevice.empty()) player.sessionDevice = device;
    outcome.hasSession =
        conditions_.endedSessions.erase(player.id) == 0 && player.sessionDevice == device;
    require(outcome.hasSession, "the session is over");
}

std::string GameService::write(World& world, const Request& request, const Outcome& outcome) {
    const bool checksVersion = !conditions_.requiredAppVersion.empty();
    const std::string version = checksVersion ? conditions_.requiredAppVersion : "1.0";
    Json answer;
    answer.set("status", outcome.succeeded)
        .setDate("game_timestamp", world.now)
        .set("server_status", !conditions_.inMaintenance)
        .set("ios_version", version)
        .set("android_version", version)
        .set("download_link", conditions_.baseUrl + kNewsPath)
        .set("skip_version", !checksVersion)
        .set("download_monster_master_version", content_.masterVersion)
        .set("clan_war_corvane_exp", store_.clanScore(gameDay(world.now), kCorvane))
        .set("clan_war_phoenix_exp", store_.clanScore(gameDay(world.now), kPhoenix))
        .set("clan_war_last_winner", world.lastWarWinner())
        .set("game_session", outcome.hasSession)
        .set("player_status", outcome.mayPlay)
        .merge(outcome.payload);

    const auto action = actions_.find(request.raw("api_action"));
    // A failed action gave no payload, so its list is added empty to keep the key present.
    if (!outcome.succeeded && action != actions_.end() && action->second.requiredList) {
        answer.set(action->second.requiredList, std::vector<Json>());
    }
    return answer.text();
}

}  // namespace emberlyn::local_server
