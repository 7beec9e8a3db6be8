#pragma once

#include <optional>
#include <vector>

#include "battle/board/GridPoint.h"
#include "battle/board/PlayerAttack.h"
#include "engine/scene/Layer.h"
#include "engine/services/NotificationCenter.h"

namespace emberlyn {

class BattleLesson;
class Game;
class GameData;
class Grid33;
class OrbBoardView;

/// The orb board. It takes the player's drag, keeps it to the joining rules, reports each run as it
/// is completed and deals new orbs behind the finger. It is a child of the control panel, `panel`,
/// and hands the player's runs to `game`.
class JoinAttributePanelLayer final : public Layer {
public:
    /// A board without a move is dealt again this often at most. A fresh deal very seldom has none.
    static constexpr int kMostDealsForAMove = 8;

    static Ref<JoinAttributePanelLayer> create(GameData* data, bool restored, Grid33& panel,
                                               Game& game);
    bool init(GameData* data, bool restored, Grid33& panel, Game& game);

    OrbBoardView* getView() const { return view_; }
    /// Null for an id that names no point.
    GridPoint* getGridPointByPointID(int id) const;
    bool gridPointsHaveAttribute(Attribute attribute) const;
    bool isFingerDown() const { return finger_.has_value(); }

    // Orb changes. The battle state changes at once and the picture follows with a blink.
    // Attribute 0 stands for a random one, and so does an empty list.
    void transformGridPointToAttributeWithBlink(int pointID, Attribute attribute);
    void transformAllGridPointsToAttributes(const std::vector<Attribute>& attributes);
    void transformGridPointsFromAttributeToAttribute(Attribute from, Attribute to);
    void addActivePearlStrengthenToAttributes(const std::vector<Attribute>& attributes,
                                              float percent);

    /// Reports the live path's first run and starts dealing it anew, if it can grow no longer and
    /// no other run is being dealt.
    void scheduleFirstJointRegenProgress();
    /// Ends the path, as when the finger is lifted.
    void touchEndedAction();
    /// Forgets the turn's path, with everything that it had set going.
    void clearTouchPointOrder();
    void drawExtraComboPath();
    /// For the start of a player's turn, before it is saved: deals every orb anew, and again while
    /// no run can be begun, a few times at most. The orbs shrink and grow back, and take no touch
    /// meanwhile. Tutorial battles keep the boards of their lessons.
    void dealAnewWhenWithoutMove();

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

private:
    enum class TouchPhase { Began, Moving, Ended };

    void onTouchesDropped() override;

    bool hasWholeBoard() const;
    void setAllPointsWithRandomAttribute();
    void observeTutorialRepaints();
    void repaint(int pointID, Attribute attribute);

    bool isOnBoard(Point location) const;
    void touchAction(Point location);
    void tryJoining(int pointID, Point finger);
    void addTouchingPointProgress(int pointID);
    void endTouch();
    void dropPath();
    void leavePathToAttack();
    void runCrossingLesson();

    void startRegeneration(const PlayerAttack& run, float delay);
    void regenAttributeForFirstJoint(const std::vector<int>& ids);
    void redealAfterReset(const std::vector<int>& ids);
    bool isDealing() const;

    Grid33& panel() const { return *panel_; }
    std::vector<GridPoint> livePath() const;

    GameData* data_ = nullptr;
    Grid33* panel_ = nullptr;
    Game* game_ = nullptr;
    const BattleLesson* lesson_ = nullptr;
    OrbBoardView* view_ = nullptr;
    TouchPhase touchPhase_ = TouchPhase::Began;
    std::optional<int> finger_;  ///< The one touch that the board is following.
    bool isRegenerating_ = false;
    std::vector<Subscription> repaintSubscriptions_;
    Subscription alertSubscription_;
};

}  // namespace emberlyn
