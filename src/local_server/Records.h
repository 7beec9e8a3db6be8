#pragma once

#include <vector>

#include "local_server/Json.h"
#include "local_server/World.h"

// The records that the answers of several actions share.
namespace emberlyn::local_server {

/// The friend points for taking another player along.
constexpr int helperFriendPoints(bool isFriend) {
    return isFriend ? 20 : 10;
}

Json kindRecord(const MonsterKind& kind);
Json bonusMembers(const Wallet& bonus);
/// `invitationGems` is what this login paid out for invitations.
Json playerRecord(const Player& player, int invitationGems = 0);
/// Other players with their leaders, as `viewer` sees them.
std::vector<Json> otherPlayerRecords(World& world, const Player& viewer,
                                     const std::vector<int>& playerIds);

Json boxMembers(World& world, const Player& player);
Json teamMembers(const Player& player);
Json friendListMembers(World& world, const Player& player);
Json requestListMembers(World& world, const Player& player);
Json messageMembers(World& world, const Player& player);

}  // namespace emberlyn::local_server
