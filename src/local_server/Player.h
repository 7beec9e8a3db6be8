#pragma once

#include <string>
#include <vector>

#include "data/Formulas.h"
#include "local_server/Content.h"
#include "local_server/Wallet.h"

namespace emberlyn::local_server {

inline constexpr int kTeamCount = 5;
inline constexpr int kTeamSize = 5;
inline constexpr const char* kCorvane = "corvane";
inline constexpr const char* kPhoenix = "phoenix";

/// One account, with the rules that need nothing but itself.
struct Player final {
    int level() const;
    int maxStamina() const { return 19 + level(); }
    int maxTeamCost() const { return 19 + level(); }
    int maxFriends() const;
    const std::vector<int>& currentTeam() const { return teams[teamIndex]; }
    bool isInATeam(int playerMonsterId) const;

    /// Adds the points regained by `now`, as the client's timer does.
    void regainStamina(Time now);
    void fillStamina(Time now);
    /// A level gained fills the stamina.
    void gainExp(int amount, Time now);
    void earn(const Wallet& amount);
    /// Refuses a price that cannot be paid.
    void pay(const Wallet& price);

    int id = 0;
    int gameId = 0;
    std::string gameCode;
    std::string passwordHash;
    std::string socialId;
    std::string name;
    std::string clan;
    bool isComputer = false;
    bool isLocked = false;
    /// The device of the latest login, the only one that may play; "" when any may take over.
    std::string sessionDevice;
    Time created = 0;
    Time lastLogin = 0;

    int exp = 0;
    int stamina = 0;
    Time staminaBase = 0;
    Wallet wallet;
    int boxSize = 30;
    int tutorialProgress = 1;
    int firstMonsterId = 0;
    int teamIndex = 0;
    std::vector<std::vector<int>> teams{kTeamCount, std::vector<int>(kTeamSize)};

    /// The game day whose bonuses were given last.
    Time bonusDay = 0;
    int loginStreak = 0;
    int loginDays = 0;
    bool hasLiked = false;
    bool hasRated = false;
    int invitedCount = 0;
    /// Earned through other players. The client keeps its own copy of the wallet, so these wait
    /// for the next login, whose answer replaces that copy.
    int waitingGems = 0;
    int waitingFriendPoints = 0;

    /// Kept for the client, which reads them back on another device.
    std::string lockedMonsters;
    std::string collection;
};

struct OwnedMonster {
    int id = 0;
    int kindId = 0;
    int exp = 0;
    int coolDown = 0;
    Time obtained = 0;
};

int levelOf(const OwnedMonster& monster, const MonsterKind& kind);
int salePriceOf(const OwnedMonster& monster, const MonsterKind& kind);

}  // namespace emberlyn::local_server
