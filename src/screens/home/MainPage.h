#pragma once

#include "ui/BaseUI.h"

namespace emberlyn {

enum class MainPageMode { Plain = 0, AfterLogin = 1, AfterWin = 2 };

/// The home page.
// TODO: build the screen; so far it only gives the toolkit somewhere to go.
class MainPage final : public BaseUI {
public:
    static Ref<Scene> scene(MainPageMode) { return sceneOf<MainPage>(); }
};

}  // namespace emberlyn
