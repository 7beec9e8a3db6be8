/*
 * Judges the stored account by the type and content of two settings, reading them anew on each
 * call, so a change in the settings counts at once.
 */
#include "data/StoredAccount.h"

#include "data/SettingsKeys.h"
#include "engine/services/Settings.h"

namespace emberlyn::stored_account {
namespace {

// The type is tested first, so a stored number does not pass as text.
bool holdsText(const char* key) {
    Settings& settings = Settings::sharedInstance();
    return settings.isString(key) && !settings.getString(key).empty();
}

}  // namespace

bool hasGameCode() {
    return holdsText(setting::kGameCode);
}

bool hasPlayerId() {
    Settings& settings = Settings::sharedInstance();
    // A stored 0 counts as an id, a negative number does not.
    return holdsText(setting::kPlayerId) ||
           (settings.isInteger(setting::kPlayerId) && settings.getInt64(setting::kPlayerId) >= 0);
}

bool canReportBattles() {
    return hasGameCode() && hasPlayerId();
}

}  // namespace emberlyn::stored_account
