#pragma once

#include <vector>

#include "ui/BaseUI.h"

namespace emberlyn {

enum class DrawType { First = 0, Gem = 1, FriendPoints = 2 };

/// The summon scene: the player drags a stone down into a magic circle, and the monsters are
/// revealed. It only presents a summon that has already happened.
class DrawMonster final : public BaseUI {
public:
    /// `drawnIds` are player monster ids, but monster ids for a new account's first summon.
    /// `newMonsterIds` are the kinds that were new to the collection.
    static Ref<Scene> scene(DrawType type, const std::vector<int>& drawnIds,
                            const std::vector<int>& newMonsterIds) {
        return sceneOf<DrawMonster>(type, drawnIds, newMonsterIds);
    }
    bool init(DrawType type, const std::vector<int>& drawnIds,
              const std::vector<int>& newMonsterIds);

    void onTouchesBegan(std::span<const Touch> touches) override;
    void onTouchesMoved(std::span<const Touch> touches) override;
    void onTouchesEnded(std::span<const Touch>) override { releaseStone(); }
    void onTouchesCancelled(std::span<const Touch>) override { releaseStone(); }
    void onHomeResume() override { releaseStone(); }
    void didDismissWithButtonIndex(Node* popup, Node* button) override;

private:
    void addStone();
    void addCircle();
    void addHint();
    void addLesson();
    void addSpark();
    void floatStone();
    bool isOnStone(const Touch& touch) const;
    void releaseStone();
    void startDraw();
    void nextScene();

    DrawType type_ = DrawType::First;
    std::vector<int> drawnIds_;
    std::vector<int> newMonsterIds_;

    // All of these are gone once the monsters are revealed.
    Sprite* stone_ = nullptr;
    Node* sparksBehind_ = nullptr;
    Node* sparksInFront_ = nullptr;
    Sprite* circle_ = nullptr;
    Sprite* glow_ = nullptr;
    Node* hint_ = nullptr;
    Node* lesson_ = nullptr;

    float altarY_ = 0;
    float restY_ = 0;
    /// The show starts when the stone's middle sinks below this.
    float thresholdY_ = 0;
    float lastTouchY_ = 0;
    bool started_ = false;
};

}  // namespace emberlyn
