#pragma once

#include "app/IAPObserver.h"
#include "engine/base/Geometry.h"
#include "engine/scene/Application.h"

namespace emberlyn {

/// The game as its host sees it: launch, going to the background and coming back. The host first
/// gives the engine its data folder and frame size, and installs a platform side.
class GameApplication final : public Application {
public:
    static constexpr Size kDesignResolution{640, 1136};

    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;

private:
    IAPObserver purchaseObserver_;
};

}  // namespace emberlyn
