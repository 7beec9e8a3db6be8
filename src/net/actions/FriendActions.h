#pragma once

#include <string>
#include <vector>

#include "net/APIResponse.h"
#include "net/records/FriendRecords.h"

namespace emberlyn {

/// Asks another player to be friends.
struct RequestFriend final : APIResponse {
    enum RequestStatus { Sent = 0, AlreadyAsked = 1, AlreadyAskedByOther = 2, Refused = 3 };

    static std::string getAPI(const std::string& playerId, int fdPlayerId);
    bool parse(const JsonObject& json) override;

    int request_fd_status = 0;
};

/// Accepts a friend request.
struct AcceptFriend final : APIResponse {
    enum AcceptStatus { Accepted = 0, OwnListFull = 1, OtherListFull = 2 };

    static std::string getAPI(const std::string& playerId, int fdPlayerId);
    bool parse(const JsonObject& json) override;

    int accept_fd_status = 0;
    std::vector<FriendAccepted> friendAcceptedList;
    std::vector<FriendAccepted> friendPendingList;
};

/// Removes a friend, or declines a request.
struct RemoveFriend final : APIResponse {
    static std::string getAPI(const std::string& playerId, int fdPlayerId);
};

/// Looks a player up by game id.
struct SearchFriend final : APIResponse {
    static std::string getAPI(const std::string& playerId, int fdGameId);
    bool parse(const JsonObject& json) override;

    std::vector<FriendAccepted> searchFriend;
};

/// Fetches the friends.
struct GetFriendAcceptedList final : APIResponse {
    static std::string getAPI(const std::string& playerId);
    bool parse(const JsonObject& json) override;

    std::vector<FriendAccepted> friendAcceptedList;
};

/// Fetches the players who wait for an answer.
struct GetFriendPendingList final : APIResponse {
    static std::string getAPI(const std::string& playerId);
    bool parse(const JsonObject& json) override;

    std::vector<FriendAccepted> friendPendingList;
};

}  // namespace emberlyn
