#pragma once

#include <map>
#include <string>

#include "local_server/Json.h"
#include "local_server/Request.h"
#include "local_server/World.h"

namespace emberlyn::local_server {

/// What an action is given.
struct Call {
    World& world;
    const Request& request;
    /// Who asks, with the stamina up to date; saved when the action returns. Empty for an action
    /// that anyone may send.
    Player player;
    std::string baseUrl;
    bool quickPasswordHashing = false;
};

/// How an action's sender proves who it is.
enum class Access {
    Anyone,
    GameCode,     ///< A login by the stored game code; it takes over the session.
    Credentials,  ///< A login by game id and password, or by social network; it does so too.
    Session,      ///< A player id with its game code, from the device of the latest login.
};

struct Action {
    /// Returns the answer's payload, or throws a `Refusal`.
    Json (*run)(Call&);
    Access access = Access::Session;
    /// A list that the client reads even from a refusal, where it is sent empty.
    const char* requiredList = nullptr;
};

/// Actions by the name in "api_action".
using ActionTable = std::map<std::string, Action>;

ActionTable accountActions();
ActionTable friendActions();
ActionTable monsterActions();
ActionTable questActions();
ActionTable shopActions();

/// Takes over the teams that the request carries; refuses monsters that the player does not own.
void applyTeams(Call& call);

}  // namespace emberlyn::local_server
