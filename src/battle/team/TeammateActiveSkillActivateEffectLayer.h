#pragma once

#include "engine/scene/Layer.h"

namespace emberlyn {

class Game;
class Teammate;
class TeammateActiveSkill;

/// The cut-in that plays when an active skill is used: the teammate dashes across the screen
/// between speed lines. The skill takes effect when the show has closed, by itself or at a tap.
/// The layer is a child of the control panel, and empty between shows.
class TeammateActiveSkillActivateEffectLayer final : public Layer {
public:
    static Ref<TeammateActiveSkillActivateEffectLayer> create(Game& game);
    bool init(Game& game);

    void runEffect(Teammate* teammate, TeammateActiveSkill* skill);

private:
    Game& game() const { return *game_; }
    /// The middle of the screen above the control panel.
    Point getCenterPoint() const;
    void addSpeedLines();
    void addSkipButton();
    /// Returns the size of the picture before scaling.
    Size addPortraits(const Teammate& teammate);
    void startLight(Size portrait);
    void closeEffectAction();
    void onEffectDismissed();

    Game* game_ = nullptr;
    Ref<TeammateActiveSkill> skill_;
};

}  // namespace emberlyn
