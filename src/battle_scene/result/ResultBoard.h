#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Sprite.h"

namespace emberlyn {

class MenuItem;
class ShadowLabelTTF;

/// The board of the result scene: coins, gems, experience, and the drops lying face down.
class ResultBoard final : public Sprite {
public:
    /// `onDropPressed` gets the drop's index.
    static Ref<ResultBoard> create(int playerExp, const std::vector<int>& dropKinds,
                                   std::function<void(int)> onDropPressed) {
        return createNode<ResultBoard>(playerExp, dropKinds, std::move(onDropPressed));
    }
    bool init(int playerExp, const std::vector<int>& dropKinds,
              const std::function<void(int)>& onDropPressed);

    /// How full the bar is for a player with that much experience; 0 at the top level.
    static float expBarFill(int playerExp);

    void showCoins(int coins);
    void showGems(int gems);
    void showExp(int gained, int level);
    /// The bar that grows, and in front of it the part that was there before the battle.
    Node* getGainBar() const { return gainBar_; }
    Node* getOldBar() const { return oldBar_; }

    void turnDropOver(size_t index, std::function<void()> onShown);
    /// Shows every drop at once, and lets it be pressed.
    void revealAllDrops();
    MenuItem* getDropIcon(size_t index) const { return drops_.at(index).icon; }
    /// The scale of a shown drop: kIconScale, or less when many drops must fit into the box.
    float getDropScale() const { return dropScale_; }

    static constexpr float kIconScale = 0.67f;

    /// How `count` drops of that size fill the room: how many a row, and how much smaller than
    /// usual (1 when they fit as they are).
    struct DropLayout {
        int columns;
        float scale;
    };
    static DropLayout dropLayout(int count, Size room, Size cell);

private:
    struct Drop {
        Node* cover;
        MenuItem* icon;
    };

    ShadowLabelTTF* addCounter(double x, const char* icon, double iconX);
    void addExperience(int playerExp);
    void addDrops(const std::vector<int>& kinds, const std::function<void(int)>& onPressed);

    ShadowLabelTTF* coinLabel_ = nullptr;
    ShadowLabelTTF* gemLabel_ = nullptr;
    ShadowLabelTTF* expLabel_ = nullptr;
    ShadowLabelTTF* levelLabel_ = nullptr;
    Node* gainBar_ = nullptr;
    Node* oldBar_ = nullptr;
    std::vector<Drop> drops_;
    float dropScale_ = kIconScale;
};

}  // namespace emberlyn
