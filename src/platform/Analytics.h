#pragma once

#include <string>

#include "platform/PlatformSide.h"

namespace emberlyn {

/// The usage-analytics service, which the platform side may or may not provide.
struct Analytics final {
    static constexpr char kClassName[] = "com/norvik/velmora/Analytics";

    bool debugLog = false;
    /// A session goes on when the app returns within this time.
    int continueSessionSeconds = 0;
    bool secureTransport = false;
    bool reportLocation = false;

    void startSession(const std::string& key) const {
        callPlatform({kClassName,
                      "startSession",
                      "(ZIZZLjava/lang/String;)V",
                      {debugLog, continueSessionSeconds, secureTransport, reportLocation, key}});
    }
};

}  // namespace emberlyn
