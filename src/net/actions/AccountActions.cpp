/*
 * Writes the requests of the account and message box actions, and reads the answers that carry
 * fields of their own. A static getAPI chains calls on a temporary RequestText and returns a copy
 * of its text, made before the temporary dies. The parse methods let APIResponse read its part
 * first, and go on to their own fields if succeeded() holds.
 */
#include "net/actions/AccountActions.h"

#include "net/JsonObject.h"
#include "net/RequestText.h"

namespace emberlyn {

// The name is free text: without the encoding, a name such as "A&B" would end after the "A".
std::string SetPlayerName::getAPI(const std::string& playerId, const std::string& name) {
    return RequestText("SetPlayerName", playerId).addFreeText("player_name", name).text();
}

std::string SetPlayerPassword::getAPI(const std::string& playerId, const std::string& password) {
    return RequestText("SetPlayerPassword", playerId)
        .addFreeText("player_password", password)
        .text();
}

std::string LockFacebook::getAPI(const std::string& playerId, const std::string& fbId,
                                 const std::string& fbAccessToken, const std::string& fbResponse) {
    return RequestText("LockFacebook", playerId)
        .addSocialIdentity(fbId, fbAccessToken, fbResponse)
        .text();
}

std::string RedeemInvitationCode::getAPI(const std::string& invitationCode) {
    return RequestText("RedeemInvitationCode")
        .addFreeText("invitation_code", invitationCode)
        .text();
}

// Returns true for an unsuccessful status too, without reading the fields. In a new object
// invitation_status then stays 0, which is none of the InvitationStatus values.
bool RedeemInvitationCode::parse(const JsonObject& json) {
    if (!APIResponse::parse(json)) return false;
    if (!succeeded()) return true;
    return json.read("banner_image_link", banner_image_link) &&
           json.read("banner_redirect_link", banner_redirect_link) &&
           json.read("invitation_status", invitation_status);
}

std::string UpdatePlayerLiked::getAPI(const std::string& playerId) {
    return RequestText("UpdatePlayerLiked", playerId).text();
}

std::string UpdatePlayerRated::getAPI(const std::string& playerId) {
    return RequestText("UpdatePlayerRated", playerId).text();
}

std::string IgnorePlayerTutorial::getAPI(const std::string& playerId) {
    return RequestText("IgnorePlayerTutorial", playerId).text();
}

// Serves both message actions, as neither overrides it, so claiming a message also brings back the
// count and the list.
bool PublicMessagesAnswer::parse(const JsonObject& json) {
    if (!APIResponse::parse(json)) return false;
    if (!succeeded()) return true;
    return json.read("public_message_new_count", public_message_new_count) &&
           json.read("publicMessageList", publicMessageList);
}

std::string GetPublicMessageList::getAPI(const std::string& playerId) {
    return RequestText("GetPublicMessageList", playerId).text();
}

std::string ReadPublicMessage::getAPI(const std::string& playerId, int messageId) {
    return RequestText("ReadPublicMessage", playerId).add("public_message_id", messageId).text();
}

}  // namespace emberlyn
