#include "platform/FacebookManager.h"

#include "net/JsonObject.h"

namespace emberlyn {

std::string FacebookManager::getFacebookIdFromResponse(const std::string& answer) {
    rapidjson::Document document;
    document.Parse<rapidjson::kParseIterativeFlag>(answer.data(), answer.size());
    std::string id;
    if (!document.HasParseError() && document.IsObject()) JsonObject(document).read("id", id);
    return id;
}

}  // namespace emberlyn
