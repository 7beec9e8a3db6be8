/*
 * Builds a JSON object as plain text in one string, without a tree. Each member is appended at
 * once, and a non-empty string means that a comma is due. Keys are not compared, so a repeated one
 * appears twice.
 */
#include "local_server/Json.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "data/TimeHelpers.h"

namespace emberlyn::local_server {

Json Json::fromMembers(std::string members) {
    Json object;
    object.members_ = std::move(members);
    return object;
}

Json& Json::setDate(std::string_view key, std::int64_t time) {
    return set(key, time == 0 ? "" : tToS(time));
}

Json& Json::merge(const Json& other) {
    // With either side empty, a comma would stand without a neighbour.
    if (!members_.empty() && !other.members_.empty()) members_ += ',';
    members_ += other.members_;
    return *this;
}

void Json::beginMember(std::string_view key) {
    if (!members_.empty()) members_ += ',';
    write(key);
    members_ += ':';
}

void Json::write(int number) {
    members_ += std::to_string(number);
}

// The writer adds the quotes and escapes what JSON does not allow inside them.
void Json::write(std::string_view text) {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer writer(buffer);
    writer.String(text.data(), static_cast<rapidjson::SizeType>(text.size()));
    members_.append(buffer.GetString(), buffer.GetSize());
}

void Json::write(const Json& object) {
    members_ += object.text();
}

}  // namespace emberlyn::local_server
