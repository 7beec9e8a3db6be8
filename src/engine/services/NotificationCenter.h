#pragma once

#include <concepts>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Value.h"

namespace emberlyn {

/// An observer's place in the notification centre, which it leaves when this is destroyed or reset.
class [[nodiscard]] Subscription final {
public:
    Subscription() = default;
    Subscription(Subscription&&) = default;
    Subscription& operator=(Subscription&&) = default;

    void reset() { observer_.reset(); }
    explicit operator bool() const { return observer_ != nullptr; }

private:
    friend class NotificationCenter;
    using Observer = std::function<void(const Value&)>;

    std::shared_ptr<Observer> observer_;
};

/// Named events between objects that do not hold each other. A post calls the observers at once,
/// in the order in which they subscribed; they may post, subscribe and leave meanwhile.
class NotificationCenter final {
public:
    static NotificationCenter& sharedInstance();

    Subscription subscribe(std::string_view name, std::function<void(const Value&)> observer);
    /// For an observer that has no use for the payload.
    Subscription subscribe(std::string_view name, std::function<void()> observer);
    void post(std::string_view name, const Value& payload = {});

private:
    std::map<std::string, std::vector<std::weak_ptr<Subscription::Observer>>, std::less<>>
        observers_;
};

}  // namespace emberlyn
