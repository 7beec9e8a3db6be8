/*
 * Calls observers by event name. The centre holds only weak references, and each Subscription owns
 * its observer, so dropping the Subscription is all it takes to leave. Nothing here is locked, so
 * subscribing, leaving and posting belong on one thread.
 */
#include "engine/services/NotificationCenter.h"

#include "engine/base/Immortal.h"

namespace emberlyn {

NotificationCenter& NotificationCenter::sharedInstance() {
    return immortal<NotificationCenter>();
}

Subscription NotificationCenter::subscribe(std::string_view name,
                                           std::function<void(const Value&)> observer) {
    Subscription subscription;
    subscription.observer_ = std::make_shared<Subscription::Observer>(std::move(observer));
    auto& observers = observers_[std::string(name)];
    // Observers that left are swept out here, not when they leave. The order of the others stays
    // as it was.
    std::erase_if(observers, [](const auto& gone) { return gone.expired(); });
    observers.push_back(subscription.observer_);
    return subscription;
}

Subscription NotificationCenter::subscribe(std::string_view name, std::function<void()> observer) {
    return subscribe(name, [observer = std::move(observer)](const Value&) { observer(); });
}

void NotificationCenter::post(std::string_view name, const Value& payload) {
    const auto found = observers_.find(name);
    if (found == observers_.end()) return;
    // Walks a copy of the list, because an observer may subscribe and so reallocate the original.
    // One that joins during a post first hears the next one.
    for (const auto& weak : std::vector(found->second)) {
        // A copy runs, so that an observer that leaves is gone at once, even for a nested post.
        if (weak.expired()) continue;
        const Subscription::Observer observer = *weak.lock();
        observer(payload);
    }
}

}  // namespace emberlyn
