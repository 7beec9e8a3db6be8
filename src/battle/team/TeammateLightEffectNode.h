#pragma once

#include "engine/scene/Node.h"

namespace emberlyn {

class ScrollView;

/// The shine that sweeps over a portrait while its active skill is charged. A scroll view clips it
/// to the portrait.
class TeammateLightEffectNode final : public Node {
public:
    static Ref<TeammateLightEffectNode> create();
    bool init();

    void playEffect();
    void stopEffect();

private:
    void startTimer();
    void setOffset(float offset);

    ScrollView* scrollView_ = nullptr;
    float offset_ = 0;
};

}  // namespace emberlyn
