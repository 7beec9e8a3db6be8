#pragma once

#include <string>

#include "engine/scene/Layer.h"

namespace emberlyn {

class GameData;
class Sprite;
class SpriteBatch;

/// The area's picture behind the battle, with its ambient effect and the walk to the next wave.
class GamePlayBackgroundLayer final : public Layer {
public:
    static Ref<GamePlayBackgroundLayer> create(GameData* data);
    bool init(GameData* data);

    void moveFrontAnimated();
    void onMoveFrontFinished();

private:
    void addEffect(const std::string& id);
    void addSnow();
    Sprite* addGlow(const std::string& picture);
    void floatFlareEffect();
    void riseFlareEffect();
    float randomFlareX() const;
    void launchFlare(float scale, Point start, Point control1, Point control2, Point end);

    Sprite* background_ = nullptr;
    Sprite* zoomOverlay_ = nullptr;
    Sprite* effect_ = nullptr;
    SpriteBatch* flares_ = nullptr;
};

}  // namespace emberlyn
