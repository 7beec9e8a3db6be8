#pragma once

#include <string>

namespace emberlyn {

/// The social network.
// TODO: build the requests and the logout; so far it only reads an answer.
class FacebookManager final {
public:
    static void logout() {}
    /// The text member "id" of a JSON answer, or "".
    static std::string getFacebookIdFromResponse(const std::string& answer);
};

}  // namespace emberlyn
