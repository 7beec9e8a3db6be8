/*
 * Draws one step's guidance as children that are found again by tag, so no pointers to them are
 * kept. The manager calls the show methods for a step, and clearAllUI takes their work away again.
 * A confirmed alert comes back through tutorialAlertDidClickConfirm, which clears the guidance,
 * tells the battle and waits a moment. Then newTutorialAction moves the manager on or restores the
 * board, and asks it to show the step.
 */
#include "tutorial/GamePlayTutorialLayer.h"

#include "battle/BattleNotifications.h"
#include "battle_scene/GamePlayAnimation.h"
#include "engine/graphics/PolygonOutline.h"
#include "engine/services/NotificationCenter.h"
#include "tutorial/GamePlayTutorialManager.h"
#include "ui/Toolkit.h"

namespace emberlyn {
namespace {

enum ChildTag { kWhiteOutline = 5, kRedOutline, kPathImage, kFinger, kRelationGraph };

constexpr char kHighLightTimer[] = "highLight";
constexpr float kHighLightBorderWidth = 3;
constexpr float kPathFadeSeconds = 0.2f;
constexpr float kGraphFadeSeconds = 0.3f;
// Both delays count from the confirmation of an alert and outlast kPathFadeSeconds. addPathImage
// goes by the tag, so it would take a picture that is still fading for one that stays, and the new
// step would end up with none.
constexpr float kNextStepDelay = 0.8f;
constexpr float kSameStepDelay = 0.3f;

GamePlayTutorialManager& manager() {
    return GamePlayTutorialManager::sharedInstance();
}

void fadeIn(Node* node, float seconds) {
    node->setOpacity(0);
    node->runAction(act::fadeIn(seconds));
}

}  // namespace

bool GamePlayTutorialLayer::init() {
    // The menu is here from the start, so that every alert registers later and is asked before it.
    Menu* blockMenu = addChild(Menu::create());
    blockMenu->setTouchPriority(kTutorialTouchPriority);
    blocker_ = place(blockMenu, MenuItem::create(winSize(), [](MenuItem*) {}));
    setDisableAllUI(false);
    return true;
}

void GamePlayTutorialLayer::setDisableAllUI(bool disable) {
    blocker_->setEnabled(disable);
}

void GamePlayTutorialLayer::showAlertWithMessage(const std::string& text, Point position,
                                                 TutorialAlertType type) {
    // The type travels with the callback, since it decides after the confirmation whether the step
    // advances or is repeated.
    const auto alert =
        TutorialAlert::create(text, [this, type] { tutorialAlertDidClickConfirm(type); });
    placeAt(this, alert, position == Point() ? winSize().center() : position)->popOut();
}

void GamePlayTutorialLayer::showFingerAtPoint(Point position) {
    // Order 3 keeps the finger above both outlines, which swap between 1 and 2.
    Sprite* finger = addChild(Sprite::create(), 3, kFinger);
    finger->setPosition(position);
    finger->runAction(act::animate(GamePlayAnimation::preloadTutorialFingerAnimation()));
}

bool GamePlayTutorialLayer::isFingerShowing() const {
    return getChildByTag(kFinger) != nullptr;
}

void GamePlayTutorialLayer::showHighLight(const Rect& area) {
    const std::vector<Point> corners{{area.minX(), area.minY()},
                                     {area.maxX(), area.minY()},
                                     {area.maxX(), area.maxY()},
                                     {area.minX(), area.maxY()}};
    addChild(PolygonOutline::create(corners, kHighLightBorderWidth, {255, 255, 255, 255}), 1,
             kWhiteOutline);
    addChild(PolygonOutline::create(corners, kHighLightBorderWidth, {255, 0, 0, 255}), 2,
             kRedOutline);
    schedule(kHighLightTimer, 0.5f, [this] { highLightAnimation(); });
}

// Swaps the drawing order of two outlines that lie on the same corners. Red starts on top with 2
// over 1; after half a second white has the 2 and covers it, so the frame changes colour at each
// tick.
void GamePlayTutorialLayer::highLightAnimation() {
    Node* white = getChildByTag(kWhiteOutline);
    Node* red = getChildByTag(kRedOutline);
    const int whiteZ = white->getZOrder();
    white->setZOrder(red->getZOrder());
    red->setZOrder(whiteZ);
}

void GamePlayTutorialLayer::addPathImage(const std::string& picture) {
    // A picture is still here when the step before asked to keep it; adding another would give two
    // children the same tag.
    if (getChildByTag(kPathImage)) return;
    Sprite* path = placePicture(this, picture, 0.5, 0, anchor::kBottom);
    path->setTag(kPathImage);
    fadeIn(path, kPathFadeSeconds);
}

void GamePlayTutorialLayer::showElementRelationGraph() {
    Sprite* graph = placePicture(this, "tutorial_elements.png", 0.5, 0.77);
    graph->setTag(kRelationGraph);
    fadeIn(graph, kGraphFadeSeconds);
}

void GamePlayTutorialLayer::clearAllUI() {
    // The timer has to stop along with the outlines, because highLightAnimation uses both without
    // checking that they exist.
    unschedule(kHighLightTimer);
    for (const ChildTag tag : {kWhiteOutline, kRedOutline, kFinger}) removeChildByTag(tag);
    fadeAway(kRelationGraph, kGraphFadeSeconds);
    // The flag belongs to the step that is being left, so clear the layer before
    // currentStateIncrement. Afterwards the next step's flag would decide.
    if (!manager().getShouldKeepPathImage()) fadeAway(kPathImage, kPathFadeSeconds);
}

void GamePlayTutorialLayer::fadeAway(Tag child, float seconds) {
    Node* node = getChildByTag(child);
    if (!node) return;
    // A fade-in may still be running and would work against the fade-out.
    node->stopAllActions();
    node->runAction(act::sequence(act::fadeTo(seconds, 0), act::removeSelf()));
}

void GamePlayTutorialLayer::tutorialAlertDidClickConfirm(TutorialAlertType type) {
    clearAllUI();
    const bool isStep = type == TutorialAlertType::StepMessage;
    // After a wrong path the blocker goes at once. After a step's message it stays for the delay,
    // until tutorialProgress sets it for the next step.
    if (!isStep) setDisableAllUI(false);
    NotificationCenter::sharedInstance().post(battle_notification::kTutorialDidClickAlert);
    runAction(act::after(isStep ? kNextStepDelay : kSameStepDelay,
                         [this, type] { newTutorialAction(type); }));
}

void GamePlayTutorialLayer::newTutorialAction(TutorialAlertType confirmed) {
    if (confirmed == TutorialAlertType::StepMessage) {
        manager().currentStateIncrement();
    } else {
        // The board is read from the current step, which a path message leaves unchanged. It is
        // posted before tutorialProgress, so the orbs are asked for before the guidance returns.
        const std::vector<Attribute> board = manager().getWrongPathRestoreAttributes();
        NotificationCenter::sharedInstance().post(
            battle_notification::kTutorialRestoreAllTiles,
            Dictionary{{battle_notification::kTilesKey, Array(board.begin(), board.end())}});
    }
    manager().tutorialProgress();
}

}  // namespace emberlyn
