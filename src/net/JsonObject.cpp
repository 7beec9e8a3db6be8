/*
 * Converts rapidjson values into typed fields, and refuses any other type instead of converting
 * it. Nested records come back through parseValue to their own parse.
 */
#include "net/JsonObject.h"

#include "data/TimeHelpers.h"

namespace emberlyn {
namespace {

std::string_view textOf(const rapidjson::Value& value) {
    return {value.GetString(), value.GetStringLength()};
}

}  // namespace

bool parseValue(int& out, const rapidjson::Value& value) {
    if (!value.IsInt()) return false;
    out = value.GetInt();
    return true;
}

bool parseValue(std::string& out, const rapidjson::Value& value) {
    if (!value.IsString()) return false;
    out = textOf(value);
    return true;
}

bool parseValue(APIObject& out, const rapidjson::Value& value) {
    return value.IsObject() && out.parse(JsonObject(value));
}

const rapidjson::Value* JsonObject::find(std::string_view key) const {
    const rapidjson::SizeType count = object_.MemberCount();
    const auto members = object_.MemberBegin();
    // Tries each member at most once, from the one after the last hit, and wraps at the end. With
    // keys a, b, c and the last hit at b, looking for a tries c and then a.
    for (rapidjson::SizeType tried = 0; tried < count; ++tried) {
        if (next_ == count) next_ = 0;
        const auto& member = members[next_++];
        if (textOf(member.name) == key) return &member.value;
    }
    return nullptr;
}

bool JsonObject::readDate(std::string_view key, std::int64_t& out) const {
    const rapidjson::Value* value = find(key);
    if (!value || !value->IsString()) return false;
    // Written even when the text is no date: out then holds kInvalidTime and the result is false.
    out = sToT(textOf(*value));
    return out != kInvalidTime;
}

bool JsonObject::readDateOrEmpty(std::string_view key, std::int64_t& out) const {
    std::string text;
    if (!read(key, text)) return false;
    out = text.empty() ? 0 : sToT(text);
    return out != kInvalidTime;
}

}  // namespace emberlyn
