#pragma once

#include "ui/BaseUI.h"

namespace emberlyn {

/// The gem store.
// TODO: build the screen; so far it only gives the toolkit somewhere to go.
class GemsShop final : public BaseUI {
public:
    static Ref<Scene> scene() { return sceneOf<GemsShop>(); }
};

}  // namespace emberlyn
