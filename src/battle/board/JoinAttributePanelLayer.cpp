/*
 * Follows one finger across the orb board and turns its drag into the runs that make up the
 * player's turn. Two records drive it: the full order of the turn, which becomes the attack, and
 * the live path, which holds the points whose runs are still to be dealt anew. Each joined point
 * goes into both, and completed runs leave the front of the live path while the finger may still
 * be adding to its end. Orb state lives in the battle data and is changed first; the view is then
 * told to show it. Tagged actions carry the delayed steps, so a reset can stop them before it
 * empties the records.
 */
#include "battle/board/JoinAttributePanelLayer.h"

#include <algorithm>

#include "app/SoundHelper.h"
#include "battle/BattleNotifications.h"
#include "battle/Game.h"
#include "battle/GameData.h"
#include "battle/board/BoardRules.h"
#include "battle/board/Grid33.h"
#include "battle/board/OrbBoardView.h"
#include "battle/board/OrbDealing.h"
#include "battle/save/GameSaveManager.h"
#include "battle_scene/WidgetLayer.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"
#include "tutorial/BattleLesson.h"

namespace emberlyn {

namespace {

// These tags let delayed work be found again: clearTouchPointOrder stops Regeneration and
// SendAttacks, while a pending Reset or DealAnew makes isDealing refuse new touches.
enum class BoardAction { Regeneration = 1, SendAttacks, Reset, DealAnew };

constexpr char kJoinSound[] = "sfx_orb_linked.m4a";
constexpr char kTransformSound[] = "sfx_orb_clear.m4a";

/// The strip at the top of the panel that does not belong to the board.
constexpr float kTopMargin = 20;
// The time one run takes from shrinking to fully grown. It is taken off the cool-down before a run
// is dealt, and is also how long a whole new deal keeps touches out.
constexpr float kRegenEffectSeconds =
    OrbBoardView::kShrinkSeconds + OrbBoardView::kBlinkSeconds + OrbBoardView::kGrowSeconds;
constexpr float kAttackDelayPerRun = 0.7f;

void playSound(const char* name) {
    SoundHelper::sharedInstance().playSoundEffect(name);
}

}  // namespace

Ref<JoinAttributePanelLayer> JoinAttributePanelLayer::create(GameData* data, bool restored,
                                                             Grid33& panel, Game& game) {
    return createNode<JoinAttributePanelLayer>(data, restored, panel, game);
}

// The data, panel, game and lesson pointers must be set before anything is dealt, since dealing
// asks the lesson for its orbs. It fails if the view cannot be made.
bool JoinAttributePanelLayer::init(GameData* data, bool restored, Grid33& panel, Game& game) {
    data_ = data;
    panel_ = &panel;
    game_ = &game;
    lesson_ = &game.getLesson();
    view_ = addChild(OrbBoardView::create(data));
    if (!view_) return false;

    // A restored battle keeps its orbs only if the saved board is complete; otherwise it is dealt
    // like a new one, and the saved path is dropped with it.
    if (!restored || !hasWholeBoard()) setAllPointsWithRandomAttribute();
    for (int id = 0; id < kGridPointCount; ++id) view_->setGridPointImage(id);
    if (lesson_->isOn()) observeTutorialRepaints();
    setTouchEnabled(true);
    return true;
}

// The live list stores ids only, so the points returned carry the orbs that lie on the board now.
std::vector<GridPoint> JoinAttributePanelLayer::livePath() const {
    return data_->pointsWithIDs(data_->allRemainedTouchedPtsOrderInOneTurn);
}

// Dealing and changing orbs.

bool JoinAttributePanelLayer::hasWholeBoard() const {
    if (data_->points.size() != kGridPointCount) return false;
    for (int id = 0; id < kGridPointCount; ++id) {
        const GridPoint& point = data_->points[id];
        if (point.pointID != id || !isOrb(point.gridPointAttribute)) return false;
    }
    return true;
}

// The lesson's orbs fill the lowest ids and the remaining points are dealt. With five prescribed
// orbs, ids 0 to 4 are fixed and 5 to 22 come from dealOrb.
void JoinAttributePanelLayer::setAllPointsWithRandomAttribute() {
    const std::vector<Attribute> prescribed = lesson_->startingOrbs();
    data_->points.clear();
    for (int id = 0; id < kGridPointCount; ++id) {
        data_->points.push_back({
            .pointID = id,
            .gridPointAttribute = id < std::ssize(prescribed) ? prescribed[id] : dealOrb(*data_),
            .pointPosition = getPresetPoints()[id],
        });
    }
    // Ids kept from an earlier path would now point at different orbs, so both lists go with the
    // old board.
    data_->allRemainedTouchedPtsOrderInOneTurn.clear();
    data_->extraComboRegenOrder.clear();
}

// The pointer leads into the points vector itself, so it must not be kept across a rebuild of the
// board.
GridPoint* JoinAttributePanelLayer::getGridPointByPointID(int id) const {
    return isPointID(id) ? &data_->points[id] : nullptr;
}

bool JoinAttributePanelLayer::gridPointsHaveAttribute(Attribute attribute) const {
    return std::ranges::count(data_->points, attribute, &GridPoint::gridPointAttribute) > 0;
}

void JoinAttributePanelLayer::transformGridPointToAttributeWithBlink(int pointID,
                                                                     Attribute attribute) {
    GridPoint* point = getGridPointByPointID(pointID);
    if (!point) return;
    // An attribute that is no orb becomes a random one. Setting it also removes any strengthening
    // the point had.
    point->setGridPointAttribute(isOrb(attribute) ? attribute : randomOrb());
    view_->playOrbChange(pointID);
}

void JoinAttributePanelLayer::transformAllGridPointsToAttributes(
    const std::vector<Attribute>& attributes) {
    playSound(kTransformSound);
    for (int id = 0; id < kGridPointCount; ++id) {
        transformGridPointToAttributeWithBlink(id, drawOrb(attributes));
    }
}

void JoinAttributePanelLayer::transformGridPointsFromAttributeToAttribute(Attribute from,
                                                                          Attribute to) {
    playSound(kTransformSound);
    // Each point is visited once and changed in place, so no orb is converted twice. When `to` is
    // no orb, each match draws its own random one.
    for (const GridPoint& point : data_->points) {
        if (point.gridPointAttribute == from) {
            transformGridPointToAttributeWithBlink(point.pointID, to);
        }
    }
}

void JoinAttributePanelLayer::addActivePearlStrengthenToAttributes(
    const std::vector<Attribute>& attributes, float percent) {
    // None in the list means that orbs of any attribute are strengthened.
    const bool takesAll = std::ranges::count(attributes, Attribute::None) > 0;
    for (GridPoint& point : data_->points) {
        if (takesAll || std::ranges::count(attributes, point.gridPointAttribute) > 0) {
            // Replaces an earlier factor instead of adding to it: 20 per cent gives 0.2, even on
            // an orb that already had 0.2.
            point.strengthenFactor = percent / 100;
            view_->addActivePearlStrengthenToGridPoint(point.pointID);
        }
    }
}

// The drag.

bool JoinAttributePanelLayer::isOnBoard(Point location) const {
    return location.y <= panel().getViewHeight() - kTopMargin;
}

// Claims the finger even if it lands between points; the path then starts at the first point the
// drag reaches. Further fingers are refused until this one is released.
bool JoinAttributePanelLayer::onTouchBegan(const Touch& touch) {
    if (finger_ || !data_->mayPlayerMove() || isDealing() || !isOnBoard(touch.location)) {
        return false;
    }
    finger_ = touch.id;
    touchPhase_ = TouchPhase::Began;
    data_->removeAllTouchedPtsOrderInOneTurn();
    data_->extraComboRegenOrder.clear();
    view_->showGlowAtAllGridPoints();
    panel().backgroundKeepGlowing(false);
    touchAction(touch.location);
    return true;
}

void JoinAttributePanelLayer::onTouchMoved(const Touch& touch) {
    if (finger_ != touch.id) return;
    touchPhase_ = TouchPhase::Moving;
    data_->gameState = GameState::Dragging;
    if (isOnBoard(touch.location)) touchAction(touch.location);
}

void JoinAttributePanelLayer::onTouchEnded(const Touch& touch) {
    if (finger_ == touch.id) touchEndedAction();
}

// A cancelled touch counts as a lifted finger, so a path of two or more points still attacks.
void JoinAttributePanelLayer::onTouchCancelled(const Touch& touch) {
    onTouchEnded(touch);
}

// Forgets the finger without ending the drag: nothing is sent, and the path stays as it is.
void JoinAttributePanelLayer::onTouchesDropped() {
    finger_.reset();
}

void JoinAttributePanelLayer::touchAction(Point location) {
    const std::vector<int>& live = data_->allRemainedTouchedPtsOrderInOneTurn;
    if (!live.empty()) view_->drawVirtualPathFromPoint(live.back(), location);

    // The hit area depends on whether the finger has just landed or is already moving.
    const float side = touchPhase_ == TouchPhase::Began ? kStartHitSide : kDragHitSide;
    const std::optional<int> hit = pointAt(location, side, lesson_->blockedPoints());
    if (!hit) return;

    if (live.empty()) {
        view_->highLightTouchPoint(*hit);
        addTouchingPointProgress(*hit);
    } else {
        tryJoining(*hit, location);
    }
}

// A fast finger can skip points, so those between the last point and the one hit are judged
// together with it. If 6 lies between 3 and 9, the step is 6 then 9, and either both join or
// neither does.
void JoinAttributePanelLayer::tryJoining(int pointID, Point finger) {
    const std::vector<GridPoint> path = livePath();
    std::vector<int> next = pointsBetween(path.back().pointID, pointID);
    next.push_back(pointID);

    const JoinVerdict verdict = judgeJoin(path, data_->pointsWithIDs(next), finger);
    if (verdict == JoinVerdict::CrossesPath && lesson_->teachesCrossing()) {
        return runCrossingLesson();
    }
    if (verdict != JoinVerdict::Joined) return;

    if (path.size() == 1) {
        ++data_->totalTurnPlayed;
        panel().touchCountDown(true);
    }
    for (int id : next) {
        addTouchingPointProgress(id);
        if (id != pointID) view_->markPassedPoint(id);
    }
    view_->highLightTouchPoint(pointID);
    view_->removeVirtualPath();
    playSound(kJoinSound);
}

void JoinAttributePanelLayer::addTouchingPointProgress(int pointID) {
    std::vector<int>& live = data_->allRemainedTouchedPtsOrderInOneTurn;
    // The line must be drawn before the push, while the back of the list is still the previous
    // point.
    if (!live.empty()) view_->drawLine(live.back(), pointID);
    live.push_back(pointID);
    data_->addTouchedGridPointToAllTouchedPtsOrderInOneTurn(data_->points[pointID]);
    // A single touched point is not worth a save, as lifting the finger there drops the path
    // without an attack.
    if (data_->allTouchedPtsOrderInOneTurn.size() > 1) GameSaveManager::saveGameWithData(data_);
    scheduleFirstJointRegenProgress();
}

void JoinAttributePanelLayer::touchEndedAction() {
    data_->gameState = GameState::TouchEnded;
    endTouch();
    // The full order is counted, not the live path, which may have shrunk to one point although
    // runs were already made.
    if (data_->allTouchedPtsOrderInOneTurn.size() >= 2) return leavePathToAttack();
    dropPath();
    panel().backgroundKeepGlowing(true);
}

// Shared by a lifted finger, a reset and the crossing lesson. The Ended phase lasts until the next
// touch begins; until then runs are dealt without a wait and new orbs get no glow.
void JoinAttributePanelLayer::endTouch() {
    finger_.reset();
    touchPhase_ = TouchPhase::Ended;
    view_->hideGlowAtAllGridPoints();
    view_->unHighLightTouchingPoint();
    view_->removeVirtualPath();
    panel().touchCountDown(false);
}

void JoinAttributePanelLayer::dropPath() {
    data_->allRemainedTouchedPtsOrderInOneTurn.clear();
    data_->removeAllTouchedPtsOrderInOneTurn();
    data_->extraComboRegenOrder.clear();
    view_->unDrawAllLine();
    view_->unMarkAllGridPoints();
}

void JoinAttributePanelLayer::leavePathToAttack() {
    setTouchEnabled(false);
    game_->getWidgetLayer()->disableAllUI();

    const std::vector<GridPoint> path = livePath();
    // The full order decides whether the last orb stands alone, because the live path may hold
    // nothing but that orb once the runs before it are gone.
    if (endsAlone(data_->allTouchedPtsOrderInOneTurn) && !path.empty()) {
        view_->unDrawLastLine();
        view_->unMarkGridPoint(path.back().pointID);
    }
    std::vector<int>& extra = data_->extraComboRegenOrder;
    extra = path.size() > 1 ? pointIDsOf(path) : std::vector<int>{};
    if (endsAlone(path)) extra.pop_back();
    drawExtraComboPath();
    view_->fadeOutAllLines();
    view_->fadeOutAllGridPointHighLight();

    // The last run can grow no longer; earlier ones are being dealt already, and it follows them.
    scheduleFirstJointRegenProgress();

    // Waits for the runs not yet dealt: two of them give 2 × 0.7 + 0.1 = 1.5 seconds, none gives
    // no wait. The attack itself is worked out from the whole turn when the wait is over, so the
    // full order must stay untouched until then.
    const size_t runs = touchedOrderToPlayerAttacks(path).size();
    const float delay = runs == 0 ? 0 : kAttackDelayPerRun * runs + 0.1f;
    runAction(act::tagged(BoardAction::SendAttacks, act::after(delay, [this] {
                              game_->receivedControlPanelEventWithPlayerAttacks(
                                  touchedOrderToPlayerAttacks(data_->allTouchedPtsOrderInOneTurn));
                          })));
}

void JoinAttributePanelLayer::drawExtraComboPath() {
    // The extra combo path is shown only if the turn as a whole made at least two runs, counting
    // those already dealt.
    if (touchedOrderToPlayerAttacks(data_->allTouchedPtsOrderInOneTurn).size() >= 2) {
        view_->drawExtraComboPath(data_->extraComboRegenOrder);
    }
}

// Dealing completed runs anew, one at a time.

void JoinAttributePanelLayer::scheduleFirstJointRegenProgress() {
    // One run is dealt at a time. Calls that come meanwhile can be ignored, because the running
    // sequence calls this method again when it ends.
    if (isRegenerating_) return;
    const std::vector<GridPoint> path = livePath();
    const PlayerAttacks runs = touchedOrderToPlayerAttacks(path);
    if (runs.empty()) return;

    const bool ended = touchPhase_ == TouchPhase::Ended;
    // While the finger is down, a single run at the path's end could still take another orb. A
    // second run, or a lone orb after it, closes it.
    const bool mayStillGrow = !ended && runs.size() == 1 && !endsAlone(path);
    if (mayStillGrow) return;
    // The effects count towards the cool-down: with a cool-down of 3 seconds and effects of 1
    // second, the wait is 2. A cool-down shorter than the effects gives no wait.
    const float wait = std::max(0.0f, data_->firstJointRegenCoolDownSecond - kRegenEffectSeconds);
    startRegeneration(runs.front(), ended ? 0 : wait);
}

// The run is reported to the game at once, while its orbs change only after the delay.
void JoinAttributePanelLayer::startRegeneration(const PlayerAttack& run, float delay) {
    isRegenerating_ = true;
    view_->fadeOutFirstLines(run.length);
    game_->receivedControlPanelEventWithPerPlayerAttack(run);

    const std::vector<int>& live = data_->allRemainedTouchedPtsOrderInOneTurn;
    // Takes the path from its start through the run's last point, so a lastIndex of 2 gives three
    // ids. They are copied because the finger may add to the live path during the delay.
    const std::vector<int> ids(live.begin(), live.begin() + run.lastIndex() + 1);
    const auto shrink = [this, ids] {
        GameSaveManager::saveGameWithData(data_);
        for (int id : ids) view_->scaleZeroAnimationForGridPoint(id);
    };
    const auto blink = [this, ids] {
        for (int id : ids) view_->gridPointBlinkAnimation(id);
    };
    const auto deal = [this, ids] { regenAttributeForFirstJoint(ids); };
    // The flag must be cleared before asking for the next run, or that call would return at once.
    const auto next = [this] {
        isRegenerating_ = false;
        scheduleFirstJointRegenProgress();
    };
    runAction(act::tagged(
        BoardAction::Regeneration,
        act::sequence(act::after(delay, shrink), act::after(OrbBoardView::kShrinkSeconds, blink),
                      act::after(OrbBoardView::kBlinkSeconds, deal),
                      act::after(OrbBoardView::kGrowSeconds, next))));
}

// A lesson may prescribe the new orb for a point; otherwise it is dealt.
void JoinAttributePanelLayer::regenAttributeForFirstJoint(const std::vector<int>& ids) {
    for (int id : ids) {
        const std::optional<Attribute> prescribed = lesson_->orbDealtAt(id);
        data_->points[id].setGridPointAttribute(prescribed ? *prescribed : dealOrb(*data_));
        view_->setGridPointImage(id);
        if (touchPhase_ != TouchPhase::Ended) view_->showGlowAtGridPoint(id);
        view_->scaleOriginAnimationForGridPoint(id);
    }
    std::vector<int>& live = data_->allRemainedTouchedPtsOrderInOneTurn;
    // New points join at the back, so the dealt ones are still the first entries. Erasing them
    // shifts the indexes of later runs, which is why runs are computed afresh each time.
    live.erase(live.begin(), live.begin() + std::min(ids.size(), live.size()));
}

// The turn's reset.

void JoinAttributePanelLayer::clearTouchPointOrder() {
    if (finger_) endTouch();
    stopActionByTag(BoardAction::Regeneration);
    stopActionByTag(BoardAction::SendAttacks);
    // The stopped sequence can no longer clear this flag itself, and no run would be dealt again
    // if it stayed set.
    isRegenerating_ = false;
    view_->clearExtraComboPath();

    const std::vector<GridPoint> path = livePath();
    // Collected before dropPath empties the live path. Only orbs that belong to a run are spent; a
    // lone orb keeps its place.
    std::vector<int> spent;
    for (const PlayerAttack& run : touchedOrderToPlayerAttacks(path)) {
        for (int i = run.startIndex; i <= run.lastIndex(); ++i) spent.push_back(path[i].pointID);
    }
    dropPath();
    if (spent.empty()) return;

    for (int id : spent) view_->scaleOrbForReset(id, view_->getIcon(id)->getScale(), 0);
    // The new orbs are set just after the shrinking ends, so the change is not seen. Until then
    // the tag keeps touches out.
    runAction(
        act::tagged(BoardAction::Reset, act::after(OrbBoardView::kResetSeconds + 0.01f,
                                                   [this, spent] { redealAfterReset(spent); })));
}

void JoinAttributePanelLayer::redealAfterReset(const std::vector<int>& ids) {
    for (int id : ids) {
        data_->points[id].setGridPointAttribute(dealOrb(*data_));
        view_->setGridPointImage(id);
        view_->scaleOrbForReset(id, 0, OrbBoardView::kOrbScale);
    }
}

// A board without a move.

void JoinAttributePanelLayer::dealAnewWhenWithoutMove() {
    if (lesson_->isOn() || hasMove(data_->points)) return;

    // The limit keeps the loop finite. If the eighth deal has no move either, it stays.
    for (int deal = 0; deal < kMostDealsForAMove && !hasMove(data_->points); ++deal) {
        for (GridPoint& point : data_->points) point.setGridPointAttribute(dealOrb(*data_));
    }
    for (int id = 0; id < kGridPointCount; ++id) view_->playOrbChange(id);
    // This action does nothing but exist: its tag makes isDealing true while the orbs shrink and
    // grow back.
    runAction(act::tagged(BoardAction::DealAnew, act::delay(kRegenEffectSeconds)));
}

/// The orbs under the finger would not be the ones on show.
bool JoinAttributePanelLayer::isDealing() const {
    return hasActionWithTag(BoardAction::Reset) || hasActionWithTag(BoardAction::DealAnew);
}

// The tutorial.

void JoinAttributePanelLayer::onEnter() {
    Layer::onEnter();
    // Lives from onEnter to onExit, unlike the repaint subscriptions, which are made once in init.
    // Closing the alert resets the path and gives back the touch that runCrossingLesson took away.
    alertSubscription_ = NotificationCenter::sharedInstance().subscribe(
        battle_notification::kTutorialDidClickAlert, [this] {
            panel().clearTouchPointOrder();
            setTouchEnabled(true);
        });
}

void JoinAttributePanelLayer::onExit() {
    alertSubscription_.reset();
    Layer::onExit();
}

void JoinAttributePanelLayer::observeTutorialRepaints() {
    using namespace battle_notification;
    NotificationCenter& center = NotificationCenter::sharedInstance();
    repaintSubscriptions_.push_back(
        center.subscribe(kTutorialRestoreAllTiles, [this](const Value& payload) {
            // This list carries no ids: the position of a tile is its point. Tiles beyond the
            // board are ignored by repaint.
            int id = 0;
            for (const Value& tile : payload[kTilesKey].asArray()) {
                repaint(id++, static_cast<Attribute>(tile.asInt()));
            }
        }));
    repaintSubscriptions_.push_back(
        center.subscribe(kTutorialRestoreTilesForCurrentTurn, [this](const Value& payload) {
            for (const Value& tile : payload[kTilesKey].asArray()) {
                repaint(tile[kPointIDKey].asInt(),
                        static_cast<Attribute>(tile[kAttributeKey].asInt()));
            }
        }));
}

void JoinAttributePanelLayer::repaint(int pointID, Attribute attribute) {
    const GridPoint* point = getGridPointByPointID(pointID);
    // An orb that is already right is left alone, so it neither blinks nor loses its
    // strengthening.
    if (point && point->gridPointAttribute != attribute) {
        transformGridPointToAttributeWithBlink(pointID, attribute);
    }
}

/// Ends the drag without an attack, and lets the lesson judge where the line was met.
void JoinAttributePanelLayer::runCrossingLesson() {
    // Copied first, because dropPath empties the order that the lesson needs at the end.
    const std::vector<int> path = pointIDsOf(data_->allTouchedPtsOrderInOneTurn);

    // The lesson's orbs stay as they are, even those that had begun to shrink away.
    for (int id : data_->allRemainedTouchedPtsOrderInOneTurn) {
        view_->scaleOrbForReset(id, view_->getIcon(id)->getScale(), OrbBoardView::kOrbScale);
    }
    endTouch();
    // With the live path empty, a later clearTouchPointOrder on this board finds no spent orbs and
    // deals nothing anew.
    dropPath();
    data_->gameState = GameState::PlayerTurn;
    panel().backgroundKeepGlowing(true);
    panel().dimWholeScreen(false);
    panel().resetHPEffectScore();
    panel().clearTouchPointOrder();
    // Touch stays off until the tutorial's alert is clicked.
    setTouchEnabled(false);
    lesson_->onCrossing(path);
}

}  // namespace emberlyn
