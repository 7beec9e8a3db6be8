#pragma once

#include "ui/AnimationHelper.h"
#include "ui/ShadowLabelTTF.h"

namespace emberlyn {

/// Makes a figure that has passed its limit red and pulsing.
inline void markOverLimit(ShadowLabelTTF* label) {
    label->setTextColor({255, 0, 0});
    label->runTextAction(AnimationHelper::createBrighteningForever(127, 255, 0.5f));
}

}  // namespace emberlyn
