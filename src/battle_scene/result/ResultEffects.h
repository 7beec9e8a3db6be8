#pragma once

#include <functional>

#include "engine/scene/Layer.h"

namespace emberlyn {

/// The celebrations that play over the result board. Each clears itself away before it calls back;
/// removing the children ends one early, without the call.
class ResultEffects final : public Layer {
public:
    static Ref<ResultEffects> create() { return createNode<ResultEffects>(); }

    void playGems(int gems, std::function<void()> onFinished);
    /// For a drop of rarity 3 or more, whose icon is at `iconPosition`, shown at `iconScale`.
    void playRareDrop(Point iconPosition, float iconScale, int rarity,
                      std::function<void()> onFinished);

private:
    void playBanner(float wait, float hold, std::function<void()> onFinished);
    void highlightIcon(Point position, float scale);
    void stampRarity(int rarity);
    Node* addPicture(const char* picture, Point fromCentre, float scale, int opacity = 255);
};

}  // namespace emberlyn
