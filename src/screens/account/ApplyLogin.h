#pragma once

#include <cstdint>

#include "net/actions/LoginActions.h"

/// Takes an accepted login answer into the player state, the master list and the settings store:
/// everything from the clock to "last_login_gametimestamp". Each returns the time of the login
/// before (0 for none), from which the screen decides on the new day and `shouldShowNotice`.
namespace emberlyn {

std::int64_t applyLoginAnswer(const AutoStartGame& answer);
/// Also merges the server's locks and collection, and stores the account's keys.
std::int64_t applyLoginAnswer(const LoadGame& answer);
/// Applies no locks, and stores the account's keys.
std::int64_t applyLoginAnswer(const NewGame& answer);

}  // namespace emberlyn
