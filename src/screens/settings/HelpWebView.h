#pragma once

#include "ui/BaseUI.h"
#include "ui/WebOverlay.h"

namespace emberlyn {

/// The game's help, in the platform's web view under a banner.
class HelpWebView final : public BaseUI {
public:
    static Ref<Scene> scene() { return sceneOf<HelpWebView>(); }
    bool init();

    void onEnterTransitionDidFinish() override;
    void onExit() override;

private:
    void close();

    WebOverlay webView_;
    Rect pageArea_;
};

}  // namespace emberlyn
