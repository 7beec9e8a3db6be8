#pragma once

namespace emberlyn {

/// What a game hears about the life of its process. Whoever owns the display calls these.
class Application {
public:
    virtual ~Application() = default;

    /// Once, when the frame has its size. False means that the game cannot run.
    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;
};

}  // namespace emberlyn
