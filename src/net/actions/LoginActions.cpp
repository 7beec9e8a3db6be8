/*
 * Writes the three login requests and reads their shared answer. LoginAnswer::parse reads what the
 * three have in common; AutoStartGame and NewGame call it first and then read their extra fields,
 * while LoadGame uses it unchanged. None of the requests starts with a player id, as the caller
 * identifies the account by game code, by id and password or by social identity, or is still
 * creating it.
 */
#include "net/actions/LoginActions.h"

#include "net/JsonObject.h"
#include "net/RequestText.h"

namespace emberlyn {

// Reads the fields in one chain that stops at the first failure. After a false return the object
// may be partly filled, so its contents shouldn't be used.
bool LoginAnswer::parse(const JsonObject& json) {
    if (!APIResponse::parse(json)) return false;
    if (!succeeded()) return true;
    // fpt_draw_message is read here but its two dates are not: LoadGame is parsed by this method
    // too, and its answer would fail if they were required.
    return json.read("banner_image_link", banner_image_link) &&
           json.read("banner_redirect_link", banner_redirect_link) &&
           json.read("tutorial_progress", tutorial_progress) &&
           json.read("invitation_reward_limit", invitation_reward_limit) &&
           json.read("playerInfo", playerInfo) && json.read("noticeBoardInfo", noticeBoardInfo) &&
           json.read("rewardBonusInfo", rewardBonusInfo) &&
           json.read("public_message_new_count", public_message_new_count) &&
           json.read("publicMessageList", publicMessageList) &&
           json.read("default_monster_team_id", default_monster_team_id) &&
           json.read("playerMonsterTeamInfo", playerMonsterTeamInfo) &&
           json.read("playerMonsterList", playerMonsterList) &&
           json.read("friendAcceptedList", friendAcceptedList) &&
           json.read("friendPendingList", friendPendingList) &&
           json.read("gem_draw_popup", gem_draw_popup) &&
           json.read("gem_draw_message", gem_draw_message) &&
           json.readDate("gem_draw_sdate", gem_draw_sdate) &&
           json.readDate("gem_draw_edate", gem_draw_edate) &&
           json.read("fpt_draw_message", fpt_draw_message) &&
           json.readDateOrEmpty("new_gem_sdate", new_gem_sdate) &&
           json.readDateOrEmpty("new_gem_edate", new_gem_edate);
}

// The code and both lists go through add, which doesn't encode, so the caller must pass them in a
// form that can stand in a request as it is.
std::string AutoStartGame::getAPI(const std::string& gameCode, const std::string& pushToken,
                                  const std::string& lockedList,
                                  const std::string& collectionList) {
    return RequestText("AutoStartGame")
        .add("game_code", gameCode)
        .add("lock_monster_info", lockedList)
        .add("collection_monster_info", collectionList)
        .addPushToken(pushToken)
        .text();
}

// The status is checked again because LoginAnswer::parse also returns true when it stopped at an
// unsuccessful one. Without this check such an answer would be reported as unreadable for lack of
// autoStart.
bool AutoStartGame::parse(const JsonObject& json) {
    if (!LoginAnswer::parse(json)) return false;
    if (!succeeded()) return true;
    return json.read("autoStart", autoStart) && json.readDate("fpt_draw_sdate", fpt_draw_sdate) &&
           json.readDate("fpt_draw_edate", fpt_draw_edate);
}

// The name and the invitation code are encoded as typed text, while the clan code and the monster
// id are written unchanged.
std::string NewGame::getAPI(const std::string& name, const std::string& invitationCode,
                            const std::string& clanCode, const std::string& monsterId,
                            const std::string& pushToken, const std::string& fbId,
                            const std::string& fbAccessToken, const std::string& fbResponse) {
    return RequestText("NewGame")
        .addFreeText("name", name)
        .addFreeText("invitation_code", invitationCode)
        .add("clan_code", clanCode)
        .add("monster_id", monsterId)
        .addPushToken(pushToken)
        .addSocialIdentity(fbId, fbAccessToken, fbResponse)
        .text();
}

// Adds the two dates that the shared parse leaves out. Unlike AutoStartGame, it doesn't ask for
// autoStart.
bool NewGame::parse(const JsonObject& json) {
    if (!LoginAnswer::parse(json)) return false;
    if (!succeeded()) return true;
    return json.readDate("fpt_draw_sdate", fpt_draw_sdate) &&
           json.readDate("fpt_draw_edate", fpt_draw_edate);
}

// The game id is encoded like the password, since here both are treated as text that the player
// typed.
std::string LoadGame::getAPI(const std::string& gameId, const std::string& password,
                             const std::string& pushToken, const std::string& fbId,
                             const std::string& fbAccessToken, const std::string& fbResponse) {
    return RequestText("LoadGame")
        .addFreeText("game_id", gameId)
        .addFreeText("password", password)
        .addPushToken(pushToken)
        .addSocialIdentity(fbId, fbAccessToken, fbResponse)
        .text();
}

}  // namespace emberlyn
