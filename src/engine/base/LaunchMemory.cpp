/*
 * Gathers a reset step for each launchMemory value when that value is first made, and runs the
 * steps in that order to forget a launch.
 */
#include "engine/base/LaunchMemory.h"

#include <mutex>
#include <vector>

namespace emberlyn {
namespace {

struct Forgetting final {
    std::mutex mutex;
    std::vector<std::function<void()>> steps;
};

}  // namespace

void detail::rememberForgetting(std::function<void()> forget) {
    auto& forgetting = immortal<Forgetting>();
    const std::scoped_lock lock(forgetting.mutex);
    forgetting.steps.push_back(std::move(forget));
}

void forgetLaunchMemory() {
    auto& forgetting = immortal<Forgetting>();
    std::vector<std::function<void()>> steps;
    {
        const std::scoped_lock lock(forgetting.mutex);
        // Copied rather than moved out, because each value registers its step just once and a
        // later call needs it again.
        steps = forgetting.steps;
    }
    // Runs unlocked: a step that makes another launchMemory value would otherwise lock the mutex a
    // second time.
    for (const auto& forget : steps) forget();
}

}  // namespace emberlyn
