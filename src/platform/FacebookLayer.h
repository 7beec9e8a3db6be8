#pragma once

#include <string>
#include <vector>

namespace emberlyn {

/// Covers a screen while one request to the social network is under way.
// TODO: build it; so far it only gives the account choice something to call.
class FacebookLayer final {
public:
    template <class Screen>
    static void callGraphAPI(Screen* /*target*/,
                             void (Screen::*)(const std::string& error, const std::string& token,
                                              const std::string& answer),
                             const std::string& /*path*/,
                             const std::vector<std::string>& /*parameters*/) {}
};

}  // namespace emberlyn
