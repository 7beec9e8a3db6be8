#pragma once

#include "ui/BaseUI.h"

namespace emberlyn {

/// The title screen.
// TODO: build the screen; so far it only gives the toolkit somewhere to go.
class TapStart final : public BaseUI {
public:
    static Ref<Scene> scene() { return sceneOf<TapStart>(); }
};

}  // namespace emberlyn
