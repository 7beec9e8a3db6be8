/*
 * Writes the shared request prefix and reads the shared part of an answer. parseResponse checks
 * the text, then parseValue calls the object's virtual parse, so a subclass can read its payload
 * on top of the envelope. The reads are chained, so the first missing or mistyped key ends them
 * and the later fields keep their values.
 */
#include "net/APIResponse.h"

#include "data/Configuration.h"
#include "data/SettingsKeys.h"
#include "engine/services/Settings.h"
#include "net/JsonObject.h"
#include "net/records/PlayerRecords.h"
#include "platform/Velmora.h"

namespace emberlyn {
namespace {

// Leaves the whole parameter out when nothing is stored, instead of sending it empty.
std::string ifStored(const char* lead, const char* settingsKey) {
    const std::string value = Settings::sharedInstance().getString(settingsKey);
    return value.empty() ? "" : lead + value;
}

}  // namespace

std::string APIResponse::getAPI() {
    const Configuration& configuration = Configuration::sharedInstance();
    return "api_user=" + configuration.apiUser + "&api_pass=" + configuration.apiPassword +
           "&android_version=" + Velmora::getAppVersionNumOnly() +
           "&device=" + Velmora::getCurrentDevice() + "&udid=" + getDeviceID() +
           ifStored("&game_code=", setting::kGameCode) +
           ifStored("&download_monster_master_version=", setting::kMonsterMasterVersion) +
           "&timezone=" + Velmora::getTimeZoneID();
}

std::string APIResponse::getDeviceID() {
    return Velmora::getDeviceID();
}

std::string APIResponse::parseResponse(const std::string& text) {
    // The parser would take a zero byte for the end, and overlook whatever follows it.
    if (text.find('\0') != std::string::npos) return client_error::kBadJson;

    // Parsing iteratively, no depth of nesting can exhaust the stack.
    std::string buffer = text;
    // Parsing in situ overwrites its input, hence the copy. The document's strings point into that
    // buffer, so it has to live until parseValue is done.
    rapidjson::Document document;
    document.ParseInsitu<rapidjson::kParseIterativeFlag>(buffer.data());
    // A bare number is refused here as kBadJson. An array gets through, but parseValue wants an
    // object at the root, so it ends as kBadAnswer.
    if (document.HasParseError() || !(document.IsObject() || document.IsArray())) {
        return client_error::kBadJson;
    }
    return parseValue(*this, document) ? "" : client_error::kBadAnswer;
}

bool APIResponse::parse(const JsonObject& json) {
    return parseReducedEnvelope(json) && json.read("clan_war_corvane_exp", clan_war_corvane_exp) &&
           json.read("clan_war_phoenix_exp", clan_war_phoenix_exp) &&
           json.read("clan_war_last_winner", clan_war_last_winner) &&
           isClanCode(clan_war_last_winner) && json.read("game_session", game_session) &&
           json.read("player_status", player_status);
}

bool APIResponse::parseReducedEnvelope(const JsonObject& json) {
    // Reset first, so that an object used again can't keep an earlier success when the new answer
    // fails to parse. The last two also stay 0 when only the reduced envelope is read.
    status = -1;
    game_session = 0;
    player_status = 0;
    return json.read("status", status) && json.readDate("game_timestamp", game_timestamp) &&
           json.read("server_status", server_status) && json.read("ios_version", ios_version) &&
           json.read("android_version", android_version) &&
           json.read("download_link", download_link) && json.read("skip_version", skip_version) &&
           json.read("download_monster_master_version", download_monster_master_version);
}

}  // namespace emberlyn
