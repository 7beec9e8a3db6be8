/*
 * Runs the scene in which the player drags a stone down onto a magic circle to reveal monsters
 * that have already been drawn. The stone floats until touched, follows downward movement, and
 * glides back when released too early. Below a threshold the draw starts: touches are ignored from
 * then on, the screen turns white, and the monster animation popup follows. Dismissing that popup
 * leads to the result scene. The draw type selects the pictures, the hint, the sparks and the kind
 * of ids expected.
 */
#include "shop/DrawMonster.h"

#include <cmath>

#include "app/SoundHelper.h"
#include "data/RandomHelpers.h"
#include "data/UserGameData.h"
#include "monsters/NewMonsterAnimationPopup.h"
#include "screens/account/FirstDrawResult.h"
#include "shop/DrawResult.h"
#include "ui/Toolkit.h"

namespace emberlyn {
namespace {

constexpr float kEntrySeconds = 0.25f;
constexpr char kSparkTimer[] = "sparks";
/// Of the one action that moves the stone: its floating, or its way back.
constexpr int kMotionTag = 1;

const char* stonePicture(DrawType type) {
    if (type == DrawType::FriendPoints) return "fpstone_dim.png";
    return type == DrawType::First ? "gem_pink.png" : "gem_blue.png";
}

}  // namespace

// The order matters: addStone works out the heights that addCircle and the sparks use, and the
// lesson is placed where the stone lies.
bool DrawMonster::init(DrawType type, const std::vector<int>& drawnIds,
                       const std::vector<int>& newMonsterIds) {
    if (!initMenuScreen("", SoundHelper::sharedInstance().currentTrack())) return false;
    type_ = type;
    drawnIds_ = drawnIds;
    newMonsterIds_ = newMonsterIds;

    addStone();
    addCircle();
    addHint();
    // Created for every draw, even when it stays empty, so that startDraw can hide it without a
    // test.
    lesson_ = placeAt(this, Node::create(), stone_->getPosition());
    if (type == DrawType::First ||
        (type == DrawType::Gem && UserGameData::sharedInstance().tutorialJustFinished)) {
        addLesson();
    }
    if (type != DrawType::FriendPoints) schedule(kSparkTimer, 0.05f, [this] { addSpark(); });
    setTouchMode(TouchMode::AllAtOnce);
    setTouchEnabled(true);

    // Added last so that it covers everything. The scene emerges from black, and touches stay
    // blocked for the same quarter of a second.
    addChild(LayerColor::create({kBlack, 255}))->runAction(act::fadeOut(kEntrySeconds));
    blockTouchesFor(kEntrySeconds);
    return true;
}

void DrawMonster::addStone() {
    const Sprite* upper = placePicture(this, "bg_drawmonster_upper.png", 0.5, 1, anchor::kTop);
    // The altar line is the lower edge of the upper picture, and the stone rests halfway up that
    // picture. On a screen 960 high with a picture of 500, the altar is at 460 and the rest height
    // is 710.
    altarY_ = getHeight() - upper->getHeight();
    restY_ = altarY_ + upper->getHeight() / 2;

    // The stone is added between two empty layers, so sparks can pass behind it and in front of
    // it.
    sparksBehind_ = addChild(Node::create());
    stone_ = placeAt(this, spriteOrBlank(stonePicture(type_)), {getWidth() / 2, restY_});
    sparksInFront_ = addChild(Node::create());
    // Without its picture the stone could not be grasped, and the player would be stuck here.
    if (stone_->getHeight() <= 0) stone_->setContentSize({220, 220});
    // The draw starts when the stone's lower edge would pass the altar line. With the altar at 460
    // and a stone 220 high, that is a centre below 570.
    thresholdY_ = altarY_ + stone_->getHeight() / 2;
    floatStone();

    if (type_ == DrawType::FriendPoints) {
        // Lies over the dim stone and fades out and in, which makes the stone seem to glow.
        placePicture(stone_, "fpstone_bright.png")
            ->runAction(
                act::repeatForever(act::sequence(act::fadeOut(1.125f), act::fadeIn(1.125f))));
    }
}

void DrawMonster::addCircle() {
    Sprite* lower = placeAt(this, spriteOrBlank("bg_drawmonster_lower.png"),
                            {getWidth() / 2, altarY_}, anchor::kTop);
    circle_ = placePicture(lower, "mage_light.png", 0.5, 1);
    circle_->setOpacity(192);
    circle_->runAction(AnimationHelper::createBrighteningForever(90, 160, 0.5f));

    glow_ = placeAt(lower, spriteOrBlank("mage_bright_white.png"),
                    circle_->getPosition() - Point(0, circle_->getHeight() / 4), anchor::kBottom);
    // Stays invisible until startDraw fades it in.
    glow_->setOpacity(0);
    place(lower, LayerColor::create({kBlack, 255}, lower->getContentSize()), 0, -1);
}

void DrawMonster::addHint() {
    hint_ = placePicture(this, "dialogbox_small.png", 0.5, 0.1);
    const char* key = type_ == DrawType::FriendPoints ? "Please_place_the_FP_Stone"
                                                      : "Please_place_the_Magic_Gem";
    place(hint_, paragraphLabel(getStringWithKey(key), 32, hint_->getContentSize() * 0.85f,
                                HAlign::Left, VAlign::Center));
}

void DrawMonster::addLesson() {
    // One round lasts 1.45 seconds: two bursts of 0.15, a return to normal size of 0.15, and a
    // pause of 1.
    const auto pulse = act::spawn(act::fadeOut(0.15f), act::scaleTo(0.15f, 2.5f));
    placePicture(lesson_, "drawmonster_tutorial_circle.png")
        ->runAction(act::repeatForever(act::sequence(pulse, act::scaleTo(0, 1), pulse,
                                                     act::scaleTo(0.15f, 1), act::delay(1))));

    const auto arrow = spriteOrBlank("drawmonster_tutorial_arrow.png");
    // The jump up by 120 undoes the move down, so the arrow does not wander off. Its round of 0.3,
    // 0.3 and 0.85 also takes 1.45 seconds and keeps in step with the circle.
    placeAt(lesson_, arrow, {0, -arrow->getHeight() / 2})
        ->runAction(act::repeatForever(act::sequence(
            act::delay(0.3f), act::spawn(act::moveBy(0.3f, {0, -120}), act::fadeOut(0.3f)),
            act::moveBy(0, {0, 120}), act::delay(0.85f))));
}

void DrawMonster::addSpark() {
    const auto spark =
        Sprite::create(type_ == DrawType::First ? "spark_pink.png" : "spark_blue.png");
    // If the picture cannot be loaded, the timer is stopped instead of trying again twenty times a
    // second.
    if (!spark) return unschedule(kSparkTimer);

    const float x = getWidth() * randRange(0.3f, 0.7f);
    spark->setOpacity(192);
    spark->setScale(randRange(0.5f, 1));
    // A spark rises for 0.8 seconds, fades during the second half and then removes itself. With a
    // new one every 0.05 seconds, about 16 exist at a time.
    spark->runAction(
        act::sequence(act::spawn(act::moveTo(0.8f, {x, restY_ + spark->getHeight() / 2}),
                                 act::sequence(act::delay(0.4f), act::fadeOut(0.4f))),
                      act::removeSelf()));
    placeAt(randSign() < 0 ? sparksInFront_ : sparksBehind_, spark,
            {x, altarY_ - spark->getHeight()});
}

void DrawMonster::floatStone() {
    // The tag lets releaseStone stop this motion without touching the stone's other actions.
    stone_->runAction(act::tagged(
        kMotionTag, AnimationHelper::createFloatingForever(1.5f, stone_->getHeight() * 0.05f)));
}

// The test of started_ must come first: after nextScene has removed the children, the stone may no
// longer be looked at.
bool DrawMonster::isOnStone(const Touch& touch) const {
    return !started_ && stone_->getWorldBoundingBox().contains(touch.location);
}

void DrawMonster::onTouchesBegan(std::span<const Touch> touches) {
    const Touch& touch = touches.front();
    if (!isOnStone(touch)) return;
    // Ends the floating or the way back, so that neither works against the finger. The short
    // squeeze that follows has no tag, so a quick release does not cut it off.
    stone_->stopAllActions();
    stone_->runAction(
        act::sequence(act::scaleTo(0.08f, 1.4f), act::scaleTo(0.1f, 0.9f), act::scaleTo(0.05f, 1)));
    lastTouchY_ = touch.location.y;
}

void DrawMonster::onTouchesMoved(std::span<const Touch> touches) {
    const Touch& touch = touches.front();
    if (!isOnStone(touch)) return;
    // Only downward movement counts. A finger going from 700 to 680 lowers the stone by 20; going
    // back up to 690 leaves the stone where it is and only moves the point from which the next
    // step is measured.
    const float downward = lastTouchY_ - touch.location.y;
    lastTouchY_ = touch.location.y;
    if (downward <= 0) return;
    stone_->setPositionY(stone_->getPositionY() - downward);
    // Crossing the line starts the draw at once, without waiting for the finger to lift. It cannot
    // start twice, because started_ makes isOnStone refuse later moves.
    if (stone_->getPositionY() < thresholdY_) startDraw();
}

void DrawMonster::releaseStone() {
    if (started_) return;
    // A touch beside the stone has not stopped its floating, to which a second one would add.
    stone_->stopActionByTag(kMotionTag);
    // The speed is constant: the full way from the threshold takes 0.3 seconds, and a shorter way
    // takes its share. With a rest height of 710 and a threshold of 570, a stone at 640 needs 70 *
    // 0.3 / 140 = 0.15 seconds.
    const float seconds =
        std::abs(restY_ - stone_->getPositionY()) * 0.3f / std::abs(restY_ - thresholdY_);
    stone_->runAction(act::tagged(
        kMotionTag, act::sequence(act::moveTo(seconds, {stone_->getPositionX(), restY_}),
                                  act::call([this] { floatStone(); }))));
}

// Sets off all closing effects together. The white layer decides the end: 0.7 seconds of delay and
// 1 of fading make 1.7, which is also how long the glow grows. The stone's fall of 2 seconds is
// still under way by then.
void DrawMonster::startDraw() {
    started_ = true;
    hint_->setVisible(false);
    lesson_->setVisible(false);
    // Sparks must stop here, because nextScene removes the layers to which they are added.
    unschedule(kSparkTimer);

    stone_->runAction(act::moveBy(2, {0, -getHeight()}));
    circle_->stopAllActions();
    circle_->runAction(act::sequence(act::fadeTo(0.5f, 255), act::scaleTo(1, 16)));
    glow_->runAction(act::spawn(
        act::fadeIn(0.5f), act::sequence(act::scaleTo(0.5f, 1, 1.5f), act::scaleTo(1.2f, 1, 3))));
    addChild(LayerColor::create({kWhite, 0}))
        ->runAction(
            act::sequence(act::delay(0.7f), act::fadeIn(1), act::call([this] { nextScene(); })));
}

void DrawMonster::nextScene() {
    // From here on the pointers to the stone, circle, glow and layers must not be used. The
    // started_ flag keeps the touch handlers away from them.
    removeAllChildren();
    std::vector<int> monsterIds = drawnIds_;
    // A first draw already holds monster ids. The other types hold the ids of the player's own
    // monsters, which are looked up to get the monster ids for the popup. The work is done on a
    // copy, since drawnIds_ is needed unchanged for the result scene.
    if (type_ != DrawType::First) {
        for (int& id : monsterIds) {
            id = UserGameData::sharedInstance().getUserMonsterByPlayerMonsterId(id).monster_id;
        }
    }
    showPopup(NewMonsterAnimationPopup::create(this, monsterIds, newMonsterIds_));
}

void DrawMonster::didDismissWithButtonIndex(Node*, Node*) {
    // The first draw shows a single monster, with 0 passed when nothing was drawn. The others hand
    // over the whole list of ids.
    Director::sharedInstance().replaceScene(
        type_ == DrawType::First ? FirstDrawResult::scene(drawnIds_.empty() ? 0 : drawnIds_.front())
                                 : DrawResult::scene(drawnIds_));
    onNextPopup();
}

}  // namespace emberlyn
