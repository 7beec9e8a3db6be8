#pragma once

#include <string>
#include <vector>

#include "net/APIResponse.h"
#include "net/records/PlayerRecords.h"

namespace emberlyn {

/// Renames the player.
struct SetPlayerName final : APIResponse {
    static std::string getAPI(const std::string& playerId, const std::string& name);
};

/// Sets the password with which the account can be loaded on another device.
struct SetPlayerPassword final : APIResponse {
    static std::string getAPI(const std::string& playerId, const std::string& password);
};

/// Binds the account to a social identity.
struct LockFacebook final : APIResponse {
    static std::string getAPI(const std::string& playerId, const std::string& fbId,
                              const std::string& fbAccessToken, const std::string& fbResponse);
};

/// Checks an invitation code before the account exists.
struct RedeemInvitationCode final : APIResponse {
    enum InvitationStatus { Valid = 1, Wrong = 2, UsedUp = 3 };

    static std::string getAPI(const std::string& invitationCode);
    bool parse(const JsonObject& json) override;

    std::string banner_image_link;
    std::string banner_redirect_link;
    int invitation_status = 0;
};

/// Records that the player has liked the game.
struct UpdatePlayerLiked final : APIResponse {
    static std::string getAPI(const std::string& playerId);
};

/// Records that the player has rated the game.
struct UpdatePlayerRated final : APIResponse {
    static std::string getAPI(const std::string& playerId);
};

/// Skips the tutorial.
struct IgnorePlayerTutorial final : APIResponse {
    static std::string getAPI(const std::string& playerId);
};

/// The contents of the message box.
struct PublicMessagesAnswer : APIResponse {
    bool parse(const JsonObject& json) override;

    int public_message_new_count = 0;
    std::vector<PublicMessage> publicMessageList;
};

/// Fetches the message box.
struct GetPublicMessageList final : PublicMessagesAnswer {
    static std::string getAPI(const std::string& playerId);
};

/// Claims what is attached to a message.
struct ReadPublicMessage final : PublicMessagesAnswer {
    static std::string getAPI(const std::string& playerId, int messageId);
};

}  // namespace emberlyn
