#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/PlatformSide.h"

namespace emberlyn {

/// A platform side that records every call and answers from a table.
class FakePlatformSide final : public PlatformSide {
public:
    static std::shared_ptr<FakePlatformSide> install() {
        auto side = std::make_shared<FakePlatformSide>();
        setPlatformSide(side);
        return side;
    }

    std::optional<PlatformResult> call(const PlatformCall& call) override {
        calls.push_back(call);
        const auto answer = answers.find(call.method);
        return answer == answers.end() ? PlatformResult() : answer->second;
    }

    std::vector<PlatformCall> callsOf(const std::string& method) const {
        std::vector<PlatformCall> found = calls;
        std::erase_if(found, [&](const PlatformCall& call) { return call.method != method; });
        return found;
    }

    std::vector<PlatformCall> calls;
    /// By method name; std::nullopt makes the method a missing one.
    std::map<std::string, std::optional<PlatformResult>> answers = {
        {"getAndroidUDID", std::string("device-1")},
        {"getTimeZoneID", std::string("Asia/Taipei")},
        {"getAppVersion", std::string("1.0.0 (1)")},
        {"getAppVersionNumOnly", std::string("1.0.0")},
    };
};

}  // namespace emberlyn
