#pragma once

#include "engine/base/Geometry.h"

namespace emberlyn {

/// The yellow of highlighted figures, shared by the screens that show one.
class CustomUtilities final {
public:
    static CustomUtilities& sharedInstance() {
        static CustomUtilities instance;
        return instance;
    }

    static constexpr Color getYellowColor() { return {255, 255, 0}; }
};

}  // namespace emberlyn
