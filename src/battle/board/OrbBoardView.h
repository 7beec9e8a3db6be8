#pragma once

#include <array>
#include <deque>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "battle/board/GridPoint.h"
#include "battle/board/PlayerAttack.h"
#include "engine/scene/Node.h"

namespace emberlyn {

class GameData;
class Sprite;
class SpriteBatch;

/// How the orb board looks: the orbs with their glows, the marks and lines of the path, and the
/// effects of dealing. It reads the battle state and never changes it. Points are named by id.
class OrbBoardView final : public Node {
public:
    static constexpr float kOrbScale = 0.28f;
    static constexpr float kShrinkSeconds = 0.175f;
    /// From the start of a blink to its brightest moment, when the orb changes.
    static constexpr float kBlinkSeconds = 0.07f;
    static constexpr float kGrowSeconds = 0.28f;
    static constexpr float kResetSeconds = 0.15f;

    static Ref<OrbBoardView> create(const GameData* data);
    bool init(const GameData* data);

    Sprite* getIcon(int id) const { return orbs_[id].icon; }

    /// Makes the point's orb anew, with an unlit glow.
    void setGridPointImage(int id);
    void addActivePearlStrengthenToGridPoint(int id);
    void showGlowAtGridPoint(int id);
    void showGlowAtAllGridPoints();
    void hideGlowAtAllGridPoints();

    /// Lifts the orb under the finger, and lets the one before it down.
    void highLightTouchPoint(int id);
    /// For a point that the finger has passed over.
    void markPassedPoint(int id);
    /// Brings the orbs to rest as the touch ends.
    void unHighLightTouchingPoint();
    void unMarkGridPoint(int id);
    void unMarkAllGridPoints();
    void fadeOutAllGridPointHighLight();

    void drawLine(int from, int to);
    void unDrawLastLine();
    void unDrawAllLine();
    void fadeOutFirstLines(size_t count);
    void fadeOutAllLines() { fadeOutFirstLines(lines_.size()); }
    void drawVirtualPathFromPoint(int id, Point finger);
    void removeVirtualPath();

    void drawExtraComboPath(std::span<const int> ids);
    void flashExtraComboLines(const PlayerAttack& run);
    void clearExtraComboPath();

    void scaleZeroAnimationForGridPoint(int id, std::function<void()> then = {});
    void gridPointBlinkAnimation(int id);
    /// Grows the orb from nothing.
    void scaleOriginAnimationForGridPoint(int id);
    /// Shrinks the old orb and shows the point's new one.
    void playOrbChange(int id);
    /// The plain scaling with which a turn's reset takes orbs away and brings them back.
    void scaleOrbForReset(int id, float from, float to);

private:
    struct Orb {
        Sprite* icon = nullptr;
        Sprite* glow = nullptr;
        Sprite* strengthenMark = nullptr;
    };

    void markGridPoint(int id);
    void rotatePointSpriteForever(int id);
    void putInPlace(int id);
    void popDown(int id);
    void setOrbScale(int id, float scale);
    void scaleOrb(int id, const Ref<Action>& scaling);
    Sprite* addLine();
    Sprite* addLineBetween(int from, int to);
    void fadeAway(Node* node) const;

    const GameData* data_ = nullptr;
    SpriteBatch* glows_ = nullptr;
    SpriteBatch* marks_ = nullptr;
    SpriteBatch* icons_ = nullptr;
    SpriteBatch* lineBatch_ = nullptr;
    SpriteBatch* strengthenMarks_ = nullptr;
    std::array<Orb, kGridPointCount> orbs_;
    std::optional<int> highlighted_;
    std::deque<Sprite*> lines_;
    std::vector<Sprite*> extraComboLines_;
    Sprite* fingerLine_ = nullptr;
};

}  // namespace emberlyn
