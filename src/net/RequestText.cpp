/*
 * Assembles a request body as one growing string of key and value pairs. Construction puts the
 * client's prefix and the action first; each later call appends in call order and returns the same
 * object, so calls can be chained. add writes a value exactly as given, so text that may contain
 * separators has to go through addFreeText.
 */
#include "net/RequestText.h"

#include <fmt/core.h>

#include "data/TextHelpers.h"
#include "net/APIResponse.h"

namespace emberlyn {

RequestText::RequestText(std::string_view action) : text_(APIResponse::getAPI()) {
    add("api_action", action);
}

RequestText::RequestText(std::string_view action, std::string_view playerId) : RequestText(action) {
    add("player_id", playerId);
}

RequestText& RequestText::add(std::string_view key, std::string_view value) {
    text_ += fmt::format("&{}={}", key, value);
    return *this;
}

RequestText& RequestText::add(std::string_view key, int value) {
    return add(key, iToS(value));
}

RequestText& RequestText::addIfSet(std::string_view key, std::string_view value) {
    return value.empty() ? *this : add(key, value);
}

RequestText& RequestText::addFreeText(std::string_view key, std::string_view value) {
    std::string encoded;
    for (const char byte : value) {
        // Left alone, & would start a new pair, + would be read as a space and % as the start of
        // an escape.
        if (byte == '&' || byte == '+' || byte == '%') {
            encoded += '%' + char2hex(byte);
        } else {
            encoded += byte;
        }
    }
    return add(key, encoded);
}

RequestText& RequestText::addPushToken(std::string_view token) {
    return token.empty() ? *this : addFreeText("push_token", token);
}

RequestText& RequestText::addSocialIdentity(std::string_view id, std::string_view accessToken,
                                            std::string_view response) {
    return add("fb_id", id)
        .addFreeText("fb_access_token", accessToken)
        .addFreeText("fb_response", response);
}

RequestText& RequestText::addIdList(std::string_view key, std::string_view listName,
                                    const std::vector<int>& ids) {
    // Doubled braces come out as single ones, so the list name ids gives {"ids":[...]}.
    return add(key, fmt::format(R"({{"{}":[{}]}})", listName, ivToS(ids)));
}

RequestText& RequestText::addTeams(int teamIndex, const std::vector<std::vector<int>>& teams) {
    std::string lists;
    for (const std::vector<int>& team : teams) {
        // Even an empty team adds its brackets, so lists is empty only before the first team.
        if (!lists.empty()) lists += ',';
        lists += '[' + ivToS(team) + ']';
    }
    return add("player_monster_team_json",
               fmt::format(R"({{"default_monster_team_id": {},"playerMonsterTeamInfo":[{}]}})",
                           teamIndex, lists));
}

}  // namespace emberlyn
