/*
 * Writes the friend requests and reads the statuses and lists that come back. A request names the
 * player first and then, where the action concerns another player, that one's number. The parse
 * methods here return true for an unsuccessful status as well, with their own fields left unread,
 * so a caller has to check succeeded() before using them.
 */
#include "net/actions/FriendActions.h"

#include "net/JsonObject.h"
#include "net/RequestText.h"

namespace emberlyn {

std::string RequestFriend::getAPI(const std::string& playerId, int fdPlayerId) {
    return RequestText("RequestFriend", playerId).add("fd_player_id", fdPlayerId).text();
}

bool RequestFriend::parse(const JsonObject& json) {
    if (!APIResponse::parse(json)) return false;
    if (!succeeded()) return true;
    // The value has to be one of RequestStatus: 3 passes as Refused, while 4 fails the whole
    // answer. A new object already holds 0, which equals Sent, so the field means nothing until
    // succeeded() is known to hold.
    return json.read("request_fd_status", request_fd_status) && request_fd_status >= Sent &&
           request_fd_status <= Refused;
}

std::string AcceptFriend::getAPI(const std::string& playerId, int fdPlayerId) {
    return RequestText("AcceptFriend", playerId).add("fd_player_id", fdPlayerId).text();
}

bool AcceptFriend::parse(const JsonObject& json) {
    if (!APIResponse::parse(json)) return false;
    if (!succeeded()) return true;
    // Both lists are required whatever the accept status, so an answer of OwnListFull without them
    // fails.
    return json.read("accept_fd_status", accept_fd_status) && accept_fd_status >= Accepted &&
           accept_fd_status <= OtherListFull &&
           json.read("friendAcceptedList", friendAcceptedList) &&
           json.read("friendPendingList", friendPendingList);
}

std::string RemoveFriend::getAPI(const std::string& playerId, int fdPlayerId) {
    return RequestText("RemoveFriend", playerId).add("fd_player_id", fdPlayerId).text();
}

// Sends a game id under a key of its own, not the player id that the requests above send as
// fd_player_id.
std::string SearchFriend::getAPI(const std::string& playerId, int fdGameId) {
    return RequestText("SearchFriend", playerId).add("fd_game_id", fdGameId).text();
}

bool SearchFriend::parse(const JsonObject& json) {
    if (!APIResponse::parse(json)) return false;
    if (!succeeded()) return true;
    return json.read("searchFriend", searchFriend);
}

std::string GetFriendAcceptedList::getAPI(const std::string& playerId) {
    return RequestText("GetFriendAcceptedList", playerId).text();
}

bool GetFriendAcceptedList::parse(const JsonObject& json) {
    if (!APIResponse::parse(json)) return false;
    if (!succeeded()) return true;
    return json.read("friendAcceptedList", friendAcceptedList);
}

std::string GetFriendPendingList::getAPI(const std::string& playerId) {
    return RequestText("GetFriendPendingList", playerId).text();
}

bool GetFriendPendingList::parse(const JsonObject& json) {
    if (!APIResponse::parse(json)) return false;
    if (!succeeded()) return true;
    return json.read("friendPendingList", friendPendingList);
}

}  // namespace emberlyn
