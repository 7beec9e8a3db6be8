#pragma once

#include <string>

#include "engine/base/Geometry.h"

namespace emberlyn {

/// The platform's web view over a rectangle of the stage, given in design points. It is drawn above
/// the whole game, so its owner removes it whenever anything else must be seen there. Showing a
/// page removes this overlay's previous one, and so does its end.
class WebOverlay final {
public:
    WebOverlay() = default;
    WebOverlay(const WebOverlay&) = delete;
    WebOverlay& operator=(const WebOverlay&) = delete;
    ~WebOverlay() { remove(); }

    void showUrl(const std::string& url, const Rect& area);
    void showHtml(const std::string& html, const Rect& area);
    void showPackagedFile(const std::string& name, const Rect& area);
    void remove();
    bool isShown() const { return isShown_; }

private:
    /// Makes way for a new page, and returns its rectangle in the platform's pixels.
    Rect open(const Rect& area);

    bool isShown_ = false;
};

}  // namespace emberlyn
