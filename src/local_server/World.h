#pragma once

#include <random>
#include <string>
#include <vector>

#include "local_server/Content.h"
#include "local_server/Player.h"
#include "local_server/Store.h"

namespace emberlyn::local_server {

/// The game at one moment, inside one transaction: what every rule works on, and the rules that
/// several actions share.
struct World final {
    /// A number from 0 up to, but not including, `bound`.
    int roll(int bound) { return static_cast<int>(luck() % static_cast<unsigned>(bound)); }

    /// These two refuse an id that does not exist, or is another player's monster.
    Player player(int playerId);
    OwnedMonster monsterOf(const Player& player, int playerMonsterId);

    /// Returns the player monster id.
    int giveMonster(const Player& player, int monsterId, int level = 1);
    /// A saved account with its first team and its computer friends.
    Player createPlayer(const std::string& name, const std::string& clan, int firstMonsterId);
    /// Makes an account for each computer player of the content that has none yet.
    void addComputerPlayers();

    /// The clan that gained more experience on the last game day. Ties go by turns.
    std::string lastWarWinner();

    const Content& content;
    Store& store;
    std::mt19937& luck;
    Time now = 0;
};

}  // namespace emberlyn::local_server
