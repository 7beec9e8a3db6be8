#pragma once

#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "local_server/Database.h"
#include "local_server/Player.h"

namespace emberlyn::local_server {

/// A player's latest battle. What it gives is settled when it starts, because the client shows
/// the drops as the enemies fall.
struct Battle {
    int taskId = 0;
    int tutorialProgress = 0;  ///< 0 for an ordinary battle.
    int helperId = 0;
    int exp = 0;
    Wallet reward;
    std::vector<int> captures;
    /// The payload that the win was answered with, to answer a repeat; "" while it is fought.
    std::string winAnswer;
};

struct Receipt {
    int playerId = 0;
    int gems = 0;
};

/// Everything that the server remembers, and all of its SQL.
class Store final {
public:
    /// An empty path keeps everything in memory.
    explicit Store(const std::filesystem::path& file);

    Transaction begin() { return Transaction(database_); }

    int lastPort();
    void setLastPort(int port);

    std::optional<Player> playerById(int id);
    std::optional<Player> playerByGameId(int gameId);
    std::optional<Player> playerByGameCode(const std::string& gameCode);
    std::optional<Player> playerBySocialId(const std::string& socialId);
    /// Unlocked players who are not friends of this one: computer players, and the `people` others
    /// who logged in last.
    std::vector<int> strangersTo(int playerId, int people);
    /// Gives a player whose id is 0 a new one.
    void save(Player& player);

    /// Oldest first.
    std::vector<OwnedMonster> monstersOf(int playerId);
    std::optional<OwnedMonster> monster(int playerId, int playerMonsterId);
    /// Returns the new player monster id.
    int addMonster(int playerId, const OwnedMonster& monster);
    void updateMonster(const OwnedMonster& monster);
    void removeMonster(int playerMonsterId);

    std::vector<int> friendsOf(int playerId);
    /// Those who wait for this player's answer.
    std::vector<int> requestsTo(int playerId);
    bool areFriends(int playerId, int otherId);
    bool hasRequested(int fromId, int toId);
    void addRequest(int fromId, int toId);
    void makeFriends(int playerId, int otherId);
    /// Ends a friendship, or a request in either direction.
    void separate(int playerId, int otherId);

    std::set<int> clearedTasks(int playerId);
    void markCleared(int playerId, int taskId);
    Time unlockedUntil(int playerId, int missionId);
    void unlock(int playerId, int missionId, Time until);
    std::optional<Battle> battleOf(int playerId);
    void saveBattle(int playerId, const Battle& battle);

    bool hasClaimed(int playerId, int messageId);
    /// False when it was claimed before.
    bool claim(int playerId, int messageId);
    std::optional<Receipt> receipt(const std::string& digest);
    void addReceipt(const std::string& digest, const Receipt& receipt);

    int clanScore(Time day, const std::string& clan);
    void addClanScore(Time day, const std::string& clan, int exp);

private:
    template <class Value>
    std::optional<Player> playerWhere(const char* condition, const Value& value);

    Database database_;
};

}  // namespace emberlyn::local_server
