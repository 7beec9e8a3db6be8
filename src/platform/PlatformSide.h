#pragma once

#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace emberlyn {

using PlatformArgument = std::variant<bool, int, std::string, std::vector<std::string>>;
/// std::monostate stands for both void and null.
using PlatformResult = std::variant<std::monostate, bool, int, std::string>;

/// One call of a method on the platform side, named as JNI names it. Texts are UTF-8.
struct PlatformCall final {
    std::string className;
    std::string method;
    std::string signature;
    std::vector<PlatformArgument> arguments;
    /// Empty for a static method. Otherwise the static method of the same class, with the signature
    /// "()Ljava/lang/Object;", that returns the object to call `method` on.
    std::string instanceGetter;
};

/// The one seam between the game and what hosts it: the Android activity through JNI, or the
/// desktop program. It is used on the main thread only.
class PlatformSide {
public:
    virtual ~PlatformSide() = default;

    /// Nothing when the class, the method or the object to call it on does not exist.
    virtual std::optional<PlatformResult> call(const PlatformCall& call) = 0;
};

/// Replaces the platform side; null leaves the game without one.
void setPlatformSide(std::shared_ptr<PlatformSide> side);

/// Makes the call; nothing when the method is missing or no platform side is installed.
std::optional<PlatformResult> callPlatform(const PlatformCall& call);

}  // namespace emberlyn
