// Friends, friend requests and the search for players.

#include "local_server/Records.h"
#include "local_server/Refusal.h"
#include "local_server/actions/Action.h"

namespace emberlyn::local_server {
namespace {

// Handles friend requests, their acceptance, the end of a friendship and the search by game id. A
// request to a person waits in the store until the other side accepts it, while a computer player
// becomes a friend at once. `sendRequest` and `acceptRequest` decide and change the store; the
// handlers around them turn the result into numbers for the client, which must therefore stay as
// they are.
enum class RequestStatus { Sent = 0, AlreadySent = 1, AlreadyReceived = 2, Refused = 3 };
// Sent as "accept_fd_status"; the last two tell the client whose list is full.
enum class AcceptStatus { Accepted = 0, OwnListFull = 1, OtherListFull = 2 };

// Computer players have no limit. For others the list must be below the maximum: with a maximum of
// 20, 19 friends leave room and 20 do not.
bool hasRoom(Store& store, const Player& player) {
    return player.isComputer || std::ssize(store.friendsOf(player.id)) < player.maxFriends();
}

RequestStatus sendRequest(Store& store, const Player& player, int otherId) {
    const auto other = store.playerById(otherId);
    if (!other || otherId == player.id || store.areFriends(player.id, otherId)) {
        return RequestStatus::Refused;
    }
    if (store.hasRequested(player.id, otherId)) return RequestStatus::AlreadySent;
    // The other player has already asked, so the answer points to accepting that request instead
    // of storing a second one in the opposite direction.
    if (store.hasRequested(otherId, player.id)) return RequestStatus::AlreadyReceived;

    // A person's request is stored without looking at either list; `acceptRequest` checks the room
    // later. A computer player never has to accept, so the sender's room is checked here.
    if (!other->isComputer) {
        store.addRequest(player.id, otherId);
    } else if (hasRoom(store, player)) {
        store.makeFriends(player.id, otherId);
    } else {
        return RequestStatus::Refused;
    }
    return RequestStatus::Sent;
}

AcceptStatus acceptRequest(Store& store, const Player& player, const Player& other) {
    // Comes before the check for a request, so that accepting a second time succeeds even when no
    // request is left.
    if (store.areFriends(player.id, other.id)) return AcceptStatus::Accepted;
    require(store.hasRequested(other.id, player.id), "no such friend request");
    if (!hasRoom(store, player)) return AcceptStatus::OwnListFull;
    if (!hasRoom(store, other)) return AcceptStatus::OtherListFull;
    store.makeFriends(player.id, other.id);
    return AcceptStatus::Accepted;
}

Json requestFriend(Call& call) {
    const auto status =
        sendRequest(call.world.store, call.player, call.request.number("fd_player_id"));
    return Json().set("request_fd_status", static_cast<int>(status));
}

Json acceptFriend(Call& call) {
    // Refuses an id that does not exist before anything is changed.
    const Player other = call.world.player(call.request.number("fd_player_id"));
    const auto status = acceptRequest(call.world.store, call.player, other);
    // Both lists are read after the attempt and sent whatever its status, so the client shows the
    // stored state.
    return Json()
        .set("accept_fd_status", static_cast<int>(status))
        .merge(friendListMembers(call.world, call.player))
        .merge(requestListMembers(call.world, call.player));
}

Json removeFriend(Call& call) {
    call.world.store.separate(call.player.id, call.request.number("fd_player_id"));
    return {};
}

Json searchFriend(Call& call) {
    std::vector<int> found;
    // An unknown game id gives an empty list, not a refusal.
    if (const auto other = call.world.store.playerByGameId(call.request.number("fd_game_id"))) {
        found.push_back(other->id);
    }
    return Json().set("searchFriend", otherPlayerRecords(call.world, call.player, found));
}

Json getFriendAcceptedList(Call& call) {
    return friendListMembers(call.world, call.player);
}

Json getFriendPendingList(Call& call) {
    return requestListMembers(call.world, call.player);
}

}  // namespace

// All of these use the default access, so `call.player` is a player with a session.
ActionTable friendActions() {
    return {
        {"RequestFriend", {requestFriend}},
        {"AcceptFriend", {acceptFriend}},
        {"RemoveFriend", {removeFriend}},
        {"SearchFriend", {searchFriend}},
        {"GetFriendAcceptedList", {getFriendAcceptedList}},
        {"GetFriendPendingList", {getFriendPendingList}},
    };
}

}  // namespace emberlyn::local_server
