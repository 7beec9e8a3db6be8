#pragma once

#include "engine/scene/Node.h"

namespace emberlyn {

/// Puts a status bar out of use, and darkens it to say so.
class StatusBarShade final : public Node {
public:
    /// Returns the shade, which is the bar's child.
    static StatusBarShade* cover(Node* statusBar);
    bool init(Size size);

    /// Comes down from above the screen.
    void slideIn();
    void slideOut();
};

}  // namespace emberlyn
