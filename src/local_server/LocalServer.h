#pragma once

#include <cstdint>
#include <ctime>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "local_server/Wallet.h"

namespace emberlyn::local_server {

/// How a server is started.
struct Options {
    /// The packaged resources, with the content in "server". Empty means those beside the program.
    std::filesystem::path resourceDir;
    /// Where the database is kept. When empty, it lives in memory and ends with the server.
    std::filesystem::path dataDir;
    /// 0 takes the port that this data folder was last served on, so that the links handed out
    /// then still work, and any free port when there is none or it is taken.
    int port = 0;
    /// What every request must carry. Empty means the values of the client's configuration.
    std::string apiUser;
    std::string apiPassword;
    /// Fixes the luck of summons, drops and mixing. Game codes and salts stay unpredictable.
    std::optional<std::uint32_t> seed;
    /// Hashes new passwords cheaply, and keeps the text of requests for `lastRequest`.
    bool forTests = false;
};

/// What an account made by `LocalServer::createAccount` starts as.
struct AccountSetup {
    std::string name = "Tester";
    std::string clan = "corvane";
    int firstMonster = 44;
    int tutorialProgress = 0;
    std::string password;  ///< None when empty.
    std::string socialId;  ///< None when empty.
};

/// What identifies an account: the client keeps these under "player_id", "game_id", "game_code".
struct Account {
    int playerId = 0;
    int gameId = 0;
    std::string gameCode;
};

/// The server's view of an account, to compare the client's with.
struct AccountState {
    std::string name;
    int level = 0;
    int stamina = 0;
    int tutorialProgress = 0;
    int boxSize = 0;
    Wallet wallet;
    std::vector<int> monsterIds;  ///< Player monster ids, oldest first.
    std::vector<std::vector<int>> teams;

    bool operator==(const AccountState&) const = default;
};

/// The ways in which an answer can be spoilt. Only the last three carry the action out.
enum class Breakage {
    HttpError,   ///< HTTP status 500.
    Empty,       ///< No body.
    BadJson,     ///< A body that is not JSON.
    MissingKey,  ///< JSON without the envelope.
    Refused,     ///< A well-formed answer with status 0.
    Lost,        ///< The action is done, and then the answer is HTTP status 500.
    CutOff,      ///< The action is done, and the connection breaks in the middle of its answer.
    Mistyped,    ///< The action is done, and one value of its answer, chosen by the seed, has
                 ///< another type.
};

/// The stand-in game server, listening on 127.0.0.1 on threads of its own until it is destroyed.
/// Its time is the engine's `Clock`. Everything after `port` is there for tests; those functions
/// throw `std::runtime_error` when given a player or a monster kind that does not exist.
class LocalServer final {
    struct Parts;

public:
    /// Null, with the reason in the log, when the content, the database or the port fails.
    static std::unique_ptr<LocalServer> start(const Options& options);
    /// Only `start` can make the parts.
    explicit LocalServer(std::unique_ptr<Parts> parts);
    ~LocalServer();

    /// As in "http://127.0.0.1:40123": the value for the client's `serverEndpoint`.
    std::string endpoint() const;
    std::string requestUrl() const;
    std::string helpUrl() const;
    int port() const;

    // The service.

    std::time_t now() const;
    /// Moves the server's clock alone; it runs on with the engine's from there.
    void setTime(std::time_t time);
    void advanceTime(std::time_t seconds);
    void setSeed(std::uint32_t seed);
    void setMaintenance(bool on);
    /// The gems that each pack gives from now on, and the store's message about them.
    void setGemOffer(const std::vector<int>& gems, const std::string& message);
    /// Closes the port, or opens it again.
    void setReachable(bool reachable);
    int masterVersion() const;
    void raiseMasterVersion();
    void raisePackageVersion(int batchId);
    /// Makes apps older than `version` update. Until then the version check is skipped.
    void requireAppVersion(const std::string& version);
    /// Spoils the next answer to `action`, or to any action. Several calls queue up.
    void breakNextAnswer(Breakage breakage, const std::string& action = "");

    /// How many requests named `action`, broken and refused ones included.
    int requestCount(const std::string& action) const;
    /// The body of the last of them, or "".
    std::string lastRequest(const std::string& action) const;

    // Accounts.

    /// A new player with the starting team, an empty wallet and today's bonuses behind it, so
    /// that logging in changes nothing until the game day turns.
    Account createAccount(const AccountSetup& setup = {});
    AccountState accountState(int playerId) const;
    void setLocked(int playerId, bool locked);
    /// The player's next request, even a login, is told that the session is over; after that
    /// only a login is served.
    void endSession(int playerId);
    /// Moving on to 2 to 5 also gives what the battles and lessons before it would have given.
    void setTutorialProgress(int playerId, int progress);
    void setWallet(int playerId, const Wallet& wallet);
    void setStamina(int playerId, int stamina);
    /// Also fills the stamina.
    void setLevel(int playerId, int level);
    void setBoxSize(int playerId, int slots);
    /// Returns the player monster id. The level is capped at the kind's highest.
    int giveMonster(int playerId, int monsterId, int level = 1);
    /// Replaces one team with up to five player monster ids, without minding the cost cap.
    void setTeam(int playerId, int teamIndex, const std::vector<int>& playerMonsterIds);
    void addFriendRequest(int fromPlayerId, int toPlayerId);
    void makeFriends(int playerId, int otherPlayerId);
    /// Takes away the player's friends, friend requests and unread messages.
    void clearFriendsAndMessages(int playerId);

private:
    std::unique_ptr<Parts> parts_;
};

}  // namespace emberlyn::local_server
