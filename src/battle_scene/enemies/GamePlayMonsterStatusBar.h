#pragma once

#include <functional>

#include "data/Attribute.h"
#include "engine/scene/Node.h"

namespace emberlyn {

class ProgressBar;
class Sprite;

/// The HP bar under one enemy, in the colour of its attribute. It is unseen until `fadeIn`, and
/// calls `onEmptied`, the death of the enemy, once the HP that it shows has run down to 0.
class GamePlayMonsterStatusBar final : public Node {
public:
    static Ref<GamePlayMonsterStatusBar> create(int maxHP, int currentHP, float width,
                                                Attribute attribute,
                                                std::function<void()> onEmptied);
    bool init(int maxHP, int currentHP, float width, Attribute attribute,
              std::function<void()> onEmptied);

    /// The bar only follows on `updateHPBarShouldAnimate`.
    void setCurrentHP(int hp) { currentHP_ = hp; }
    void updateHPBarShouldAnimate(bool animate);
    void fadeIn(float delay, float duration);
    void fadeOut(float duration);
    float getBarWidth() const { return width_; }
    void reAdjustWidth(float width);
    void refreshWithAttribute(Attribute attribute);

    Sprite* getAttributeTile() const;
    Sprite* getBackLayer() const;
    ProgressBar* getHPProgress() const;
    Sprite* getFakeHPSprite() const;
    Sprite* getEndSprite() const;

private:
    void setup();
    float currentPercentage() const;
    void showProgress();

    int maxHP_ = 1;
    int shownHP_ = 0;
    int currentHP_ = 0;
    float width_ = 0;
    Attribute attribute_{};
    std::function<void()> onEmptied_;
};

}  // namespace emberlyn
