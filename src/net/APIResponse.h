#pragma once

#include <cstdint>
#include <string>

#include "net/APIObject.h"
#include "net/ClientError.h"

namespace emberlyn {

/// What all server actions share: the prefix of the request and the envelope of the answer. Each
/// action is a subclass whose static getAPI writes its request and whose parse reads its payload,
/// which is there only when `status` is 1.
struct APIResponse : APIObject {
    /// The prefix that identifies the client, the device and the account.
    static std::string getAPI();
    static std::string getDeviceID();

    /// Fills this object from an answer text; returns "" or a client error code.
    std::string parseResponse(const std::string& text);
    bool parse(const JsonObject& json) override;

    /// Whether the server carried out the action.
    bool succeeded() const { return status == 1; }

    int status = 0;
    std::int64_t game_timestamp = 0;
    int server_status = 0;  ///< Anything but 1 means maintenance.
    std::string ios_version;
    std::string android_version;
    std::string download_link;
    int skip_version = 0;
    int download_monster_master_version = 0;
    int clan_war_corvane_exp = 0;
    int clan_war_phoenix_exp = 0;
    std::string clan_war_last_winner;
    int game_session = 0;   ///< 1 when this device holds the account's session.
    int player_status = 0;  ///< Anything but 1 means that the account is locked.

protected:
    /// The envelope without the keys that need an account.
    bool parseReducedEnvelope(const JsonObject& json);
};

}  // namespace emberlyn
