#pragma once

#include <string>

namespace emberlyn {

/// The social network.
// TODO: build it; so far it only gives the account screens something to call.
class FacebookManager final {
public:
    static void logout() {}
    static std::string getFacebookIdFromResponse(const std::string& /*answer*/) { return ""; }
};

}  // namespace emberlyn
