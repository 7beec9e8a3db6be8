/*
 * Throws a node about the origin, not about the pose saved at the start; that pose matters only
 * when the shake stops and is restored.
 */
#include "battle_scene/ShakeAction.h"

#include "engine/base/Random.h"
#include "engine/scene/Node.h"

namespace emberlyn {

float fgRangeRand(float low, float high) {
    // A draw of 2^30 between -8 and 8 gives 0.
    return static_cast<float>(low + Random::next48() / 0x1p31 * (high - low));
}

void ShakeAction::onStart() {
    restPosition_ = target().getPosition();
    restRotation_ = target().getRotation();
}

void ShakeAction::update(float) {
    target().setPositionX(fgRangeRand(-strength_.x, strength_.x));
    target().setPositionY(fgRangeRand(-strength_.y, strength_.y));
    target().setRotation(fgRangeRand(-strength_.y, strength_.y) * 0.2f);
}

void ShakeAction::onStop() {
    target().setPosition(restPosition_);
    target().setRotation(restRotation_);
}

}  // namespace emberlyn
