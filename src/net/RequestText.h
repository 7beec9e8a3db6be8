#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace emberlyn {

/// Writes an action's request: the common prefix, the action's name, then its keys in order.
class RequestText final {
public:
    explicit RequestText(std::string_view action);
    /// For the actions whose first key is the player id.
    RequestText(std::string_view action, std::string_view playerId);

    /// Writes the value as it is.
    RequestText& add(std::string_view key, std::string_view value);
    RequestText& add(std::string_view key, int value);
    RequestText& addIfSet(std::string_view key, std::string_view value);
    /// For what the player or another service wrote. It encodes "&", "+" and "%", which would
    /// otherwise end the value or be decoded into something else.
    RequestText& addFreeText(std::string_view key, std::string_view value);

    RequestText& addPushToken(std::string_view token);
    RequestText& addSocialIdentity(std::string_view id, std::string_view accessToken,
                                   std::string_view response);
    /// Writes {"<listName>":[1,2,3]}.
    RequestText& addIdList(std::string_view key, std::string_view listName,
                           const std::vector<int>& ids);
    RequestText& addTeams(int teamIndex, const std::vector<std::vector<int>>& teams);

    const std::string& text() const { return text_; }

private:
    std::string text_;
};

}  // namespace emberlyn
