#include "platform/PlatformSide.h"

#include <utility>

namespace emberlyn {
namespace {

std::shared_ptr<PlatformSide> installedSide;

}  // namespace

void setPlatformSide(std::shared_ptr<PlatformSide> side) {
    installedSide = std::move(side);
}

std::optional<PlatformResult> callPlatform(const PlatformCall& call) {
    // The copy keeps a side alive that is replaced during its own call.
    const std::shared_ptr<PlatformSide> side = installedSide;
    if (!side) return std::nullopt;
    return side->call(call);
}

}  // namespace emberlyn
