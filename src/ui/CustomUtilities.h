#pragma once

#include "engine/base/Geometry.h"
#include "ui/Style.h"

namespace emberlyn {

/// The shared text colours, and a digit counter.
class CustomUtilities final {
public:
    static CustomUtilities& sharedInstance() {
        static CustomUtilities instance;
        return instance;
    }

    static constexpr Color getTitleColor() { return {200, 200, 0}; }
    static constexpr Color getContentColor() { return kWhite; }
    static constexpr Color getButtonTitleColor() { return style::kCaptionColor.rgb(); }
    static constexpr Color getButtonDimColor() { return {160, 160, 160}; }
    static constexpr Color getTextShadowColor() { return style::kCaptionShadow.rgb(); }
    static constexpr Color getYellowColor() { return {255, 255, 0}; }
    static constexpr Point getTextShadowOffset() { return {0, -3}; }

    /// The sign is not counted, and 0 has one digit.
    static constexpr int getNumOfDigit(int number) {
        int digits = 1;
        while ((number /= 10) != 0) ++digits;
        return digits;
    }
};

}  // namespace emberlyn
