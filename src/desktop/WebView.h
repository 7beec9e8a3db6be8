#pragma once

#include <functional>
#include <string>

#include "engine/widgets/ScrollView.h"

namespace emberlyn::desktop {

/// A scrolling page over a rectangle of the game, which gets none of the touches on it.
class WebView final : public ScrollView {
public:
    /// `openLink` gets the address of a link that is tapped.
    bool init(const Rect& area, std::function<void(const std::string&)> openLink);

    void loadHtml(const std::string& html);
    /// A packaged page, named as on a phone: "file:///android_asset/" and its name.
    void loadFile(const std::string& address);
    void loadUrl(const std::string& url);

    void onTouchEnded(const Touch& touch) override;

private:
    void showUnavailable();
    void didScroll() override;

    std::function<void(const std::string&)> openLink_;
    Node* thumb_ = nullptr;
    /// Counts the pages asked for, so that a slow one does not replace a later one.
    int loads_ = 0;
};

}  // namespace emberlyn::desktop
