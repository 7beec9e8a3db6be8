#pragma once

#include <functional>
#include <string>

#include "engine/scene/Layer.h"

namespace emberlyn::desktop {

/// The stand-in store's question over the game. It takes every touch until it is answered.
class StoreDialog final : public Layer {
public:
    using Callback = std::function<void(bool confirmed)>;

    /// The product is named, and priced, as the gem store shows it.
    bool init(const std::string& productId, Callback onAnswer);
};

}  // namespace emberlyn::desktop
