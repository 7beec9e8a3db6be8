#pragma once

#include "ui/BaseUI.h"

namespace emberlyn {

/// The first scene of a launch: the logo grows and fades, and the title screen follows.
class CompanyLogo final : public BaseUI {
public:
    static Ref<Scene> scene() { return sceneOf<CompanyLogo>(); }
    bool init();

private:
    static void nextScene();
};

}  // namespace emberlyn
