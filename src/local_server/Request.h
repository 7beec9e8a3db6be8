#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace emberlyn::local_server {

/// The teams as a client sends them.
struct TeamChoice {
    int current = 0;
    std::vector<std::vector<int>> teams;
};

/// The keys of one posted query string. Of a repeated key the first counts. The getters that name
/// no default throw a `Refusal` when the key is missing or malformed.
class Request final {
public:
    explicit Request(std::string_view body);

    bool has(const std::string& key) const { return values_.contains(key); }
    /// The value as it was sent, or "". The client does not encode the keys of its prefix.
    std::string raw(const std::string& key) const;
    /// The value with its percent escapes undone, or "".
    std::string text(const std::string& key) const;
    int number(const std::string& key) const;
    /// The list `member` of the JSON object in `key`.
    std::vector<int> idList(const std::string& key, const char* member) const;
    TeamChoice teamChoice() const;
    /// The id of the social-network login that the request carries, or "" when there is none.
    std::string socialId() const;

private:
    std::map<std::string, std::string> values_;
};

}  // namespace emberlyn::local_server
