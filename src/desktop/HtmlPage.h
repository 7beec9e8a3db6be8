#pragma once

#include <memory>
#include <string>

#include "engine/scene/Node.h"

namespace emberlyn::desktop {

/// An HTML text laid out by litehtml and turned into labels and coloured rectangles. It runs no
/// script and fetches nothing, so pictures and outside style sheets are left out.
class HtmlPage final : public Node {
public:
    /// The page gets the view's width, and at least its height.
    bool init(const std::string& html, Size view);

    /// The address that the link at this point of the page leads to, or "".
    std::string linkAt(Point point) const;

private:
    class Painter;

    std::shared_ptr<Painter> painter_;
};

}  // namespace emberlyn::desktop
