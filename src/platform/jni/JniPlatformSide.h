#pragma once

#include <jni.h>

#include "platform/PlatformSide.h"

namespace emberlyn::jni {

/// The platform side in a Java virtual machine. Every call looks its method up afresh; one that is
/// missing or throws yields nothing, and leaves no exception or local reference behind.
class JniPlatformSide final : public PlatformSide {
public:
    explicit JniPlatformSide(JavaVM* machine) : machine_(machine) {}

    std::optional<PlatformResult> call(const PlatformCall& call) override;

private:
    JavaVM* machine_;
};

}  // namespace emberlyn::jni
