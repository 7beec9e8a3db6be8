/*
 * Loads the game's settings from the packaged property list at the first call of
 * `sharedInstance()` and keeps them from then on; environment variables can replace the server
 * endpoint and the API login.
 */
#include "data/Configuration.h"

#include <cstdlib>

#include "engine/base/Log.h"
#include "engine/services/Files.h"
#include "engine/services/PropertyList.h"

namespace emberlyn {
namespace {

std::string environmentOr(const char* variable, const Value& packaged) {
    const char* value = std::getenv(variable);
    // A variable that is set but empty counts as unset.
    return value && *value ? value : packaged.asString();
}

}  // namespace

Configuration& Configuration::sharedInstance() {
    static Configuration instance = load();
    return instance;
}

Configuration Configuration::load() {
    // By full path: a downloaded file of the same name must not redirect the game.
    const std::string path = Files::resourceFolder() + "/configuration.plist";
    // An unreadable file becomes an empty dictionary: a warning is logged, and the environment's
    // values still apply.
    const Dictionary file = PropertyList::readDictionary(path).value_or(Dictionary());
    if (file.empty()) logWarning("Cannot read {}", path);
    return {
        .serverEndpoint = environmentOr("EMBERLYN_SERVER", file["server_endpoint"]),
        .apiUser = environmentOr("EMBERLYN_API_USER", file["api_user"]),
        .apiPassword = environmentOr("EMBERLYN_API_PASS", file["api_pass"]),
        .analyticsKey = file["analytics_key"].asString(),
        .pushSender = file["push_sender"].asString(),
        .helpAddress = file["help_address"].asString(),
    };
}

std::string Configuration::requestUrl() const {
    // Adds the slash only where it is missing, so "host" and "host/" both give
    // "host/api/request.do".
    return serverEndpoint + (serverEndpoint.ends_with('/') ? "" : "/") + "api/request.do";
}

}  // namespace emberlyn
