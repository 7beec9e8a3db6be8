#pragma once

#include <mutex>
#include <random>
#include <set>
#include <string>
#include <type_traits>

#include "local_server/actions/Action.h"

namespace emberlyn::local_server {

/// Answers requests, one at a time and each in one transaction: it checks who asks, runs the
/// action and wraps the envelope around the result. Any thread may call it.
class GameService final {
public:
    /// How the service presents itself. Nothing of this is stored.
    struct Conditions {
        std::string apiUser;
        std::string apiPassword;
        std::string baseUrl;
        bool quickPasswordHashing = false;
        bool inMaintenance = false;
        Time clockOffset = 0;
        /// The oldest app that may play; any when empty.
        std::string requiredAppVersion;
        /// Players who have yet to be told that their session was ended.
        std::set<int> endedSessions;
    };

    /// Throws `std::runtime_error` when the database cannot be used.
    GameService(Content content, const std::filesystem::path& databaseFile, Conditions conditions,
                std::uint32_t seed);

    bool knows(const std::string& action) const { return actions_.contains(action); }
    /// Always a well-formed answer.
    std::string answer(const Request& request);
    /// The answer that turns the request down without looking at it.
    std::string refuse(const Request& request);

    /// Runs `work` on the world between two requests, in a transaction of its own.
    template <class Work>
    auto withWorld(Work work) {
        const std::lock_guard lock(mutex_);
        auto transaction = store_.begin();
        World world = currentWorld();
        if constexpr (std::is_void_v<decltype(work(world))>) {
            work(world);
            transaction.commit();
        } else {
            auto result = work(world);
            transaction.commit();
            return result;
        }
    }

    /// Lets `change` alter the conditions and the content between two requests.
    template <class Change>
    void adjust(Change change) {
        const std::lock_guard lock(mutex_);
        change(conditions_, content_);
    }

private:
    /// What the envelope says of a request.
    struct Outcome {
        bool succeeded = false;
        bool hasSession = true;
        bool mayPlay = true;
        Json payload;
    };

    World currentWorld();
    Json run(World& world, const Request& request, Outcome& outcome);
    Player identify(World& world, const Request& request, Access access);
    void admit(Player& player, const Request& request, Access access, Outcome& outcome);
    std::string write(World& world, const Request& request, const Outcome& outcome);

    std::mutex mutex_;
    Content content_;
    Store store_;
    Conditions conditions_;
    std::mt19937 luck_;
    ActionTable actions_;
};

}  // namespace emberlyn::local_server
