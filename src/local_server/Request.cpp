/*
 * Splits the body of a posted request into keys and values once, then converts a value each time a
 * getter asks for it. `raw` is the base of the value getters: `text` undoes percent escapes on top
 * of it, and the JSON getters parse what `text` yields. The helpers check the type of a JSON value
 * before reading it, so malformed input ends in a `Refusal` and not in a wrong value.
 */
#include "local_server/Request.h"

#include <rapidjson/document.h>

#include "local_server/Refusal.h"
#include "local_server/Text.h"

namespace emberlyn::local_server {
namespace {

rapidjson::Document parseObject(const std::string& text) {
    rapidjson::Document document;
    // Iterative, so that deep nesting cannot overflow the stack.
    document.Parse<rapidjson::kParseIterativeFlag>(text.data(), text.size());
    require(!document.HasParseError() && document.IsObject(), "malformed JSON");
    return document;
}

const rapidjson::Value& memberOf(const rapidjson::Value& object, const char* name) {
    const auto found = object.FindMember(name);
    require(found != object.MemberEnd(), "a JSON member is missing");
    return found->value;
}

int toInt(const rapidjson::Value& value) {
    // Also turns down 2147483648, which does not fit an int, and 5.0, which is parsed as a double.
    require(value.IsInt(), "not an integer");
    return value.GetInt();
}

std::vector<int> toInts(const rapidjson::Value& value) {
    require(value.IsArray(), "not a list");
    std::vector<int> numbers;
    for (const auto& element : value.GetArray()) numbers.push_back(toInt(element));
    return numbers;
}

}  // namespace

Request::Request(std::string_view body) {
    for (const auto pair : split(body, '&')) {
        const auto equals = pair.find('=');
        // A piece without '=' is dropped, and a value keeps any further '='. From "a=1&a=2&b" only
        // a=1 remains, as `emplace` leaves an existing key alone.
        if (equals != pair.npos) values_.emplace(pair.substr(0, equals), pair.substr(equals + 1));
    }
}

std::string Request::raw(const std::string& key) const {
    const auto found = values_.find(key);
    return found == values_.end() ? "" : found->second;
}

std::string Request::text(const std::string& key) const {
    const std::string sent = raw(key);
    std::string decoded;
    for (std::size_t i = 0; i < sent.size(); ++i) {
        // The minus is excluded because `parseInt` would accept "-1" as a number. A '%' without
        // two hexadecimal digits after it stays as it is: "%41%2" becomes "A%2".
        const bool escape = sent[i] == '%' && i + 2 < sent.size() && sent[i + 1] != '-';
        const auto byte = escape ? parseInt(sent.substr(i + 1, 2), 16) : std::nullopt;
        decoded += byte ? static_cast<char>(*byte) : sent[i];
        if (byte) i += 2;
    }
    return decoded;
}

int Request::number(const std::string& key) const {
    const auto value = parseInt(raw(key));
    if (!value) throw Refusal(key + " is not a number");
    return *value;
}

std::vector<int> Request::idList(const std::string& key, const char* member) const {
    // The temporary document lives until the end of this full expression, so its member can still
    // be read here.
    return toInts(memberOf(parseObject(text(key)), member));
}

TeamChoice Request::teamChoice() const {
    const auto document = parseObject(text("player_monster_team_json"));
    TeamChoice choice{.current = toInt(memberOf(document, "default_monster_team_id"))};
    const auto& teams = memberOf(document, "playerMonsterTeamInfo");
    require(teams.IsArray(), "not a list");
    for (const auto& team : teams.GetArray()) choice.teams.push_back(toInts(team));
    return choice;
}

std::string Request::socialId() const {
    const std::string id = text("fb_id");
    if (id.empty()) return id;
    // There is no network here to show the token to; the three values must at least agree.
    const auto profile = parseObject(text("fb_response"));
    const auto& profileId = memberOf(profile, "id");
    // `IsString` must come before `GetString`, which may only be called on a string.
    require(id.find_first_not_of("0123456789") == id.npos && profileId.IsString() &&
                id == profileId.GetString() && !text("fb_access_token").empty(),
            "the social-network login is not valid");
    return id;
}

}  // namespace emberlyn::local_server
