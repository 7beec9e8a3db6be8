/*
 * Passes requests for the social network to the platform side and keeps the one callback that
 * waits for an answer. A request stores the callback and the answer takes it out again.
 */
#include "platform/FacebookManager.h"

#include <utility>

#include "net/JsonObject.h"
#include "platform/PlatformSide.h"

namespace emberlyn {
namespace {

FacebookManager::Callback pendingRequest;

}  // namespace

void FacebookManager::callGraphAPI(Callback callback, const std::string& path,
                                   const std::vector<std::string>& parameters) {
    // Stored before the call, so that an answer given during the call itself finds its callback.
    pendingRequest = std::move(callback);
    callPlatform({kClassName,
                  "callGraphAPI",
                  "(Ljava/lang/String;[Ljava/lang/String;)V",
                  {path, parameters}});
}

void FacebookManager::didGraphAPIResponse(const std::string& error, const std::string& token,
                                          const std::string& answer) {
    // Emptied before it runs, so the callback may start a new request without losing it
    // afterwards.
    if (const auto callback = std::exchange(pendingRequest, {})) callback(error, token, answer);
}

void FacebookManager::activateApp() {
    callPlatform({kClassName, "activateApp", "()V"});
}

void FacebookManager::logout() {
    callPlatform({kClassName, "logout", "()V"});
}

std::string FacebookManager::getFacebookIdFromResponse(const std::string& answer) {
    rapidjson::Document document;
    document.Parse<rapidjson::kParseIterativeFlag>(answer.data(), answer.size());
    std::string id;
    // A failed parse or an answer that is no object leaves the id empty.
    if (!document.HasParseError() && document.IsObject()) JsonObject(document).read("id", id);
    return id;
}

}  // namespace emberlyn
