/*
 * Keeps an icon, a glow and sometimes a strengthen mark for a point, and animates them with the
 * marks and lines of the path. setGridPointImage builds an orb from the battle data and must have
 * run for a point before its icon or glow is used. A touch starts in highLightTouchPoint and ends
 * in unHighLightTouchingPoint, with highlighted_ naming the lifted orb in between. Scaling and
 * turning are tagged actions, so a new one replaces the old without disturbing the rest. Longer
 * changes are chained by timers that run on the view itself.
 */
#include "battle/board/OrbBoardView.h"

#include "battle/GameData.h"
#include "battle/board/BoardRules.h"
#include "battle_scene/GamePlayAnimation.h"
#include "engine/actions/Actions.h"
#include "engine/actions/Animation.h"
#include "engine/scene/Sprite.h"

namespace emberlyn {

namespace {

// Tags let one kind of action be stopped while the others on the same sprite run on. Scale is used
// on the strengthen mark too.
enum class IconAction { PopUp = 1, Turn = 2, Scale = 3 };

// Marks and blink rings share one batch, and marks are tagged with the bare point id. The base
// must stay above every id, or unmarking a point would remove a ring.
constexpr int kBlinkRingTagBase = 1000;
constexpr float kLiftedScale = 0.9f;
constexpr float kLiftedBy = 30;
// One and a half times kOrbScale: the peak an orb swells to before it vanishes or settles.
constexpr float kBounceScale = 0.42f;

struct OrbLook {
    Color glow;
    Color mark;
    int lowOpacity = 70;
    int highOpacity = 100;
};

OrbLook lookOf(const GridPoint& point) {
    switch (point.gridPointAttribute) {
        case Attribute::Fire: return {{255, 20, 20}, {255, 40, 40}, 90, 120};
        case Attribute::Water: return {{0, 191, 255}, {0, 191, 255}, 70, 100};
        case Attribute::Wood: return {{0, 255, 0}, {0, 255, 0}, 60, 90};
        case Attribute::Light: return {{150, 150, 0}, {255, 255, 0}, 90, 120};
        case Attribute::Dark: return {{138, 43, 226}, {148, 0, 211}, 90, 120};
        case Attribute::Heart: return {{219, 112, 147}, {255, 192, 203}, 120, 150};
        default: return {};
    }
}

Point positionOf(int id) {
    return getPresetPoints()[id];
}

/// Lays the line so that `share` of its picture spans the distance.
void stretch(Sprite& line, Point from, Point to, float share) {
    line.setPosition(from);
    line.setRotation(directionBetween(from, to));
    // Only the length is scaled, so the line keeps its thickness. With a picture 200 wide, a share
    // of 0.9 and a distance of 90, the scale is 90 / 180 = 0.5.
    line.setScaleX((to - from).length() / (share * line.getWidth()));
}

void discard(Sprite*& sprite) {
    // The caller's pointer is cleared before the sprite goes, so it never dangles. A null pointer
    // is left as it is.
    if (sprite) std::exchange(sprite, nullptr)->removeFromParent();
}

}  // namespace

Ref<OrbBoardView> OrbBoardView::create(const GameData* data) {
    return createNode<OrbBoardView>(data);
}

bool OrbBoardView::init(const GameData* data) {
    // The pointer is kept and read on later calls, so the data must outlive the view.
    data_ = data;
    glows_ = addChild(SpriteBatch::create("glow.png"));
    marks_ = addChild(SpriteBatch::create("gamePlay_magicCircle_effect2.png"));
    icons_ = addChild(SpriteBatch::create("gamePlay_magicCircle.png"));
    lineBatch_ = addChild(SpriteBatch::create("gamePlay_magicCircle_line_effect1.png"));
    strengthenMarks_ = addChild(SpriteBatch::create("gamePlay_magicCircle_StrongAll.png"));
    return glows_ && marks_ && icons_ && lineBatch_ && strengthenMarks_;
}

void OrbBoardView::setGridPointImage(int id) {
    const GridPoint& point = data_->points[id];
    Orb& orb = orbs_[id];
    discard(orb.icon);
    discard(orb.glow);
    discard(orb.strengthenMark);
    // The new orb stands at rest, so the next touch must not try to let it down.
    if (highlighted_ == id) highlighted_.reset();

    const Size strip = icons_->getTexture()->getContentSize();
    const float cell = strip.width / kOrbKinds;
    // Orb attributes start at 1 and frames at 0: attribute 3 is cut from the third cell, frame 2.
    const int frame = static_cast<int>(point.gridPointAttribute) - 1;
    orb.icon = icons_->addSprite(Rect(frame * cell, 0, cell, strip.height), id, id);
    orb.icon->setPosition(positionOf(id));
    orb.icon->setScale(kOrbScale);

    orb.glow = glows_->addSprite(id, id);
    orb.glow->setPosition(positionOf(id));
    orb.glow->setScale(3.2f);
    orb.glow->setOpacity(0);
    orb.glow->setColor(lookOf(point).glow);

    if (point.strengthenFactor > 0) addActivePearlStrengthenToGridPoint(id);
}

void OrbBoardView::addActivePearlStrengthenToGridPoint(int id) {
    Sprite*& mark = orbs_[id].strengthenMark;
    // A second call keeps the running mark instead of laying another over it.
    if (mark) return;
    const Ref<Animation> sparkle = GamePlayAnimation::preloadGridPointStrengthenAnimation();
    mark = strengthenMarks_->addSprite(sparkle->frames.front().rect, 0, id);
    mark->setPosition(positionOf(id));
    mark->setScale(kOrbScale);
    mark->runAction(act::animate(sparkle));
}

void OrbBoardView::showGlowAtGridPoint(int id) {
    const OrbLook look = lookOf(data_->points[id]);
    // Ends an earlier pulse or a fade to dark, which would otherwise fight with the new pulse over
    // the opacity.
    orbs_[id].glow->stopAllActions();
    orbs_[id].glow->runAction(act::repeatForever(
        act::sequence(act::fadeTo(0.9f, look.lowOpacity), act::fadeTo(0.9f, look.highOpacity))));
}

void OrbBoardView::showGlowAtAllGridPoints() {
    for (int id = 0; id < kGridPointCount; ++id) showGlowAtGridPoint(id);
}

void OrbBoardView::hideGlowAtAllGridPoints() {
    for (const Orb& orb : orbs_) {
        orb.glow->stopAllActions();
        orb.glow->runAction(act::fadeTo(0.7f, 0));
    }
}

void OrbBoardView::highLightTouchPoint(int id) {
    // Letting the old orb down does not cancel its pending PopUp action, so an orb left within 0.1
    // s still gets its mark.
    if (highlighted_) popDown(*highlighted_);
    highlighted_ = id;

    const Orb& orb = orbs_[id];
    const Point lifted = positionOf(id) + Point(0, kLiftedBy);
    orb.icon->setPosition(lifted);
    if (orb.strengthenMark) orb.strengthenMark->setPosition(lifted);
    scaleOrb(id, act::scaleTo(0.1f, kLiftedScale));
    // The mark waits until the orb has grown. The tag lets unHighLightTouchingPoint find a mark
    // that is still due.
    orb.icon->runAction(
        act::tagged(IconAction::PopUp, act::after(0.1f, [this, id] { markGridPoint(id); })));
    rotatePointSpriteForever(id);
}

void OrbBoardView::markPassedPoint(int id) {
    markGridPoint(id);
    rotatePointSpriteForever(id);
}

void OrbBoardView::unHighLightTouchingPoint() {
    for (int id = 0; id < kGridPointCount; ++id) {
        Sprite* icon = orbs_[id].icon;
        // The touch ended before the delayed mark came, so it is set now. This check must precede
        // the stop below, which drops the action.
        if (icon->hasActionWithTag(IconAction::PopUp)) markGridPoint(id);
        icon->stopActionByTag(IconAction::PopUp);
        putInPlace(id);
    }
    if (!highlighted_) return;
    const int id = *std::exchange(highlighted_, std::nullopt);
    // An orb that has grown visibly, here beyond 0.29, bounces back. One that has barely started
    // to grow is just set to its resting scale.
    if (orbs_[id].icon->getScale() > kOrbScale + 0.01f) return popDown(id);
    // A null scaling only stops the running one, which would otherwise overwrite the scale set
    // next.
    scaleOrb(id, nullptr);
    setOrbScale(id, kOrbScale);
}

void OrbBoardView::rotatePointSpriteForever(int id) {
    // Without this, each further call would add another rotation and the orb would spin faster.
    orbs_[id].icon->stopActionByTag(IconAction::Turn);
    orbs_[id].icon->runAction(
        act::tagged(IconAction::Turn, act::repeatForever(act::rotateBy(1, 360))));
}

// Undoes the lift and the turn at once but leaves the scale alone, which callers handle
// themselves.
void OrbBoardView::putInPlace(int id) {
    const Orb& orb = orbs_[id];
    orb.icon->stopActionByTag(IconAction::Turn);
    orb.icon->setRotation(0);
    orb.icon->setPosition(positionOf(id));
    if (orb.strengthenMark) orb.strengthenMark->setPosition(positionOf(id));
}

void OrbBoardView::popDown(int id) {
    putInPlace(id);
    // Swells from the lifted 0.9 to 0.99 for a moment, then drops to the resting scale, 0.15 s in
    // all.
    scaleOrb(id, act::sequence(act::easeIn(act::scaleTo(0.05f, 0.99f), 1),
                               act::easeOut(act::scaleTo(0.1f, kOrbScale), 0.5f)));
}

void OrbBoardView::setOrbScale(int id, float scale) {
    orbs_[id].icon->setScale(scale);
    if (orbs_[id].strengthenMark) orbs_[id].strengthenMark->setScale(scale);
}

/// An orb and its strengthen mark scale together, and the newest scaling replaces the one before.
void OrbBoardView::scaleOrb(int id, const Ref<Action>& scaling) {
    for (Sprite* sprite : {orbs_[id].icon, orbs_[id].strengthenMark}) {
        if (!sprite) continue;
        sprite->stopActionByTag(IconAction::Scale);
        if (scaling) sprite->runAction(act::tagged(IconAction::Scale, scaling));
    }
}

void OrbBoardView::markGridPoint(int id) {
    // Keeps a point to one mark, also when the old one is still fading out.
    unMarkGridPoint(id);
    Sprite* mark = marks_->addSprite(0, id);
    mark->setPosition(positionOf(id));
    mark->setColor(lookOf(data_->points[id]).mark);
    mark->runAction(act::repeatForever(act::rotateBy(1.8f, 360)));
}

void OrbBoardView::unMarkGridPoint(int id) {
    marks_->removeChildByTag(id);
}

void OrbBoardView::unMarkAllGridPoints() {
    for (int id = 0; id < kGridPointCount; ++id) unMarkGridPoint(id);
}

void OrbBoardView::fadeOutAllGridPointHighLight() {
    for (int id = 0; id < kGridPointCount; ++id) {
        if (Node* mark = marks_->getChildByTag(id)) fadeAway(mark);
    }
}

// The node removes itself when the fade ends, so callers that hold it in a list drop their pointer
// right away.
void OrbBoardView::fadeAway(Node* node) const {
    node->runAction(
        act::sequence(act::fadeOut(data_->firstJointRegenCoolDownSecond), act::removeSelf()));
}

Sprite* OrbBoardView::addLine() {
    Sprite* line = lineBatch_->addSprite();
    // The pivot lies 5% into the picture and is placed on the start point. A share of 0.9 then
    // puts the far point at 95%, and the finger line's 0.95 puts the finger at the very end.
    line->setAnchorPoint({0.05f, 0.5f});
    line->runAction(act::repeatForever(
        act::animate(GamePlayAnimation::preloadControlPanelJointLineAnimation())));
    return line;
}

Sprite* OrbBoardView::addLineBetween(int from, int to) {
    Sprite* line = addLine();
    stretch(*line, positionOf(from), positionOf(to), 0.9f);
    return line;
}

void OrbBoardView::drawLine(int from, int to) {
    lines_.push_back(addLineBetween(from, to));
}

// Takes from the back, where drawLine adds, while fadeOutFirstLines takes the oldest from the
// front.
void OrbBoardView::unDrawLastLine() {
    if (lines_.empty()) return;
    lines_.back()->removeFromParent();
    lines_.pop_back();
}

void OrbBoardView::unDrawAllLine() {
    while (!lines_.empty()) unDrawLastLine();
}

void OrbBoardView::fadeOutFirstLines(size_t count) {
    for (; count > 0 && !lines_.empty(); --count) {
        fadeAway(lines_.front());
        lines_.pop_front();
    }
}

void OrbBoardView::drawVirtualPathFromPoint(int id, Point finger) {
    // One sprite follows the finger and is only stretched anew on later calls, until
    // removeVirtualPath drops it.
    if (!fingerLine_) fingerLine_ = addLine();
    stretch(*fingerLine_, positionOf(id), finger, 0.95f);
}

void OrbBoardView::removeVirtualPath() {
    discard(fingerLine_);
}

void OrbBoardView::drawExtraComboPath(std::span<const int> ids) {
    for (Sprite* line : std::exchange(extraComboLines_, {})) line->removeFromParent();
    // Line i joins ids i and i + 1, so fewer than two ids draw nothing.
    for (size_t i = 1; i < ids.size(); ++i) {
        extraComboLines_.push_back(addLineBetween(ids[i - 1], ids[i]));
    }
}

void OrbBoardView::flashExtraComboLines(const PlayerAttack& run) {
    // A run of three points from index 2 has two lines, 2 and 3. The second bound covers a path
    // with fewer lines than the run expects.
    for (int i = run.startIndex; i < run.lastIndex() && i < std::ssize(extraComboLines_); ++i) {
        extraComboLines_[i]->runAction(
            act::sequence(act::tintTo(0.1f, {0, 233, 255}), act::tintTo(0.4f, kWhite)));
    }
}

void OrbBoardView::clearExtraComboPath() {
    for (Sprite* line : std::exchange(extraComboLines_, {})) fadeAway(line);
}

void OrbBoardView::scaleZeroAnimationForGridPoint(int id, std::function<void()> then) {
    if (highlighted_ == id) highlighted_.reset();
    // Also cancels a mark that is still due, which would otherwise appear after the unmarking
    // below.
    orbs_[id].icon->stopAllActions();
    putInPlace(id);
    unMarkGridPoint(id);
    // The steps must add up to kShrinkSeconds, 0.105 + 0.07 = 0.175, so that `then` runs as the
    // orb reaches nothing.
    scaleOrb(id, act::sequence(act::scaleTo(0.105f, kBounceScale), act::scaleTo(0.07f, 0)));
    // Not on the icon, whose actions a touch may stop: the new orb must show whatever happens.
    if (then) runAction(act::after(kShrinkSeconds, std::move(then)));
}

void OrbBoardView::gridPointBlinkAnimation(int id) {
    const auto addRing = [&](float delay, float fadeSeconds) {
        Sprite* ring = marks_->addSprite(0, kBlinkRingTagBase + id);
        ring->setPosition(positionOf(id));
        ring->setScale(0);
        ring->runAction(act::sequence(
            act::delay(delay), act::scaleTo(kBlinkSeconds, 1.5f),
            act::spawn(act::scaleTo(0.14f, 2.5f), act::fadeOut(fadeSeconds)), act::removeSelf()));
    };
    addRing(0, 0.07f);
    // The second ring starts to grow just as the first reaches 1.5 and begins to fade.
    addRing(kBlinkSeconds, 0.14f);
}

void OrbBoardView::scaleOriginAnimationForGridPoint(int id) {
    setOrbScale(id, 0);
    scaleOrb(id, act::sequence(act::scaleTo(kGrowSeconds / 2, kBounceScale),
                               act::scaleTo(kGrowSeconds / 2, kOrbScale)));
}

// The new attribute is read from the data when the shrinking ends, not at the call. The steps take
// 0.175 s to shrink, 0.07 s to blink and 0.28 s to grow, 0.525 s in all.
void OrbBoardView::playOrbChange(int id) {
    scaleZeroAnimationForGridPoint(id, [this, id] {
        setGridPointImage(id);
        // setGridPointImage makes the orb at its resting scale, so it is hidden until the blink is
        // brightest.
        setOrbScale(id, 0);
        gridPointBlinkAnimation(id);
        runAction(act::after(kBlinkSeconds, [this, id] { scaleOriginAnimationForGridPoint(id); }));
    });
}

void OrbBoardView::scaleOrbForReset(int id, float from, float to) {
    setOrbScale(id, from);
    scaleOrb(id, act::scaleTo(kResetSeconds, to));
}

}  // namespace emberlyn
