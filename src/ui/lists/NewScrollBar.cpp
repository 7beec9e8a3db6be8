/*
 * Draws a draggable thumb over a track and fades both in and out. Touches and scrolls lead to
 * updateAnimation, which reads the thumb's opacity and its number of running actions to decide
 * what to start. The bar itself, the thumb and the track run the same actions, so they are stopped
 * and started together through stopFadingAt and runOnAll.
 */
#include "ui/lists/NewScrollBar.h"

#include "engine/actions/Actions.h"
#include "ui/Layout.h"
#include "ui/lists/ScrollViewHelper.h"

namespace emberlyn {

bool NewScrollBar::init(Size viewSize) {
    if (!ScrollView::init(viewSize)) return false;
    setSwallowsTouches(true);
    track_ = addChild(Node::create(), -1);
    thumb_ = placeAt(getContainer(), Node::create(), {}, anchor::kCenter);
    updateScrollBar({});
    return true;
}

void NewScrollBar::updateScrollBar(Size thumbSize) {
    const Size view = getViewSize();
    thumb_->setContentSize(thumbSize);
    // Puts the thumb in the middle of the container sized below: with a view 100 high and a thumb
    // of 20, the container is 180 high, the thumb's centre is at 90, and the travel is 180 - 100 =
    // 80.
    thumb_->setPosition(view.at(1, 1) - thumbSize.center());
    thumb_->removeAllChildren();
    place(thumb_, ScrollViewHelper::createScrollBarBar({20, thumbSize.height}));
    // The container's travel is then the thumb's, from one end of the view to the other.
    setContainerSize({2 * view.width - thumbSize.width, 2 * view.height - thumbSize.height});

    track_->setContentSize(view);
    track_->removeAllChildren();
    place(track_, ScrollViewHelper::createScrollBarTrack({4, view.height}));

    // Covers a thumb that is empty, fills the view, exceeds it on either axis or has a negative
    // side. updateAnimation then returns at once.
    isIdle_ = thumbSize == view || thumbSize == Size() || thumbSize.width > view.width ||
              thumbSize.height > view.height || thumbSize.width < 0 || thumbSize.height < 0;
}

void NewScrollBar::hideScrollBar() {
    unscheduleAll();
    getContainer()->stopAllActions();
    stopFadingAt(0);
    for (Node* node : {static_cast<Node*>(this), thumb_, track_}) node->setVisible(false);
}

void NewScrollBar::updateAnimation() {
    if (isIdle_) return;
    const int opacity = thumb_->getOpacity();
    // Half a second, scaled by the opacity still missing: from 102 it is (1 - 0.4) * 0.5 = 0.3 s.
    const float fadeIn = (1 - opacity / 255.f) * 0.5f;
    // Two running actions mean that a fade-in is under way, with its fade-out waiting.
    if (thumb_->numberOfRunningActions() <= 1 || isDragging()) {
        stopFadingAt(opacity);
        runOnAll(act::sequence(act::show(), act::fadeTo(fadeIn, 255)));
    }
    // After a restart above, the thumb runs one action, so the fade-out joins as the second. Both
    // start now, hence fadeIn in the delay.
    if (thumb_->numberOfRunningActions() <= 1 && !isDragging()) {
        runOnAll(act::sequence(act::delay(fadeIn + 2), act::fadeTo(0.5f, 0), act::hide()));
    }
}

void NewScrollBar::stopFadingAt(int opacity) {
    stopAllActions();
    for (Node* tree : {thumb_, track_}) {
        ScrollViewHelper::stopChildAllActions(tree);
        ScrollViewHelper::setChildOpactiy(tree, opacity);
    }
}

void NewScrollBar::runOnAll(const Ref<Action>& action) {
    runAction(action);
    ScrollViewHelper::runChildAction(thumb_, action);
    ScrollViewHelper::runChildAction(track_, action);
}

bool NewScrollBar::onTouchBegan(const Touch& touch) {
    if (!ScrollView::onTouchBegan(touch)) return false;
    setVisible(true);
    ScrollViewHelper::setChildColor(thumb_, {166, 166, 166});
    updateAnimation();
    return true;
}

void NewScrollBar::onTouchEnded(const Touch& touch) {
    getContainer()->stopAllActions();
    ScrollView::onTouchEnded(touch);
    letGo();
}

void NewScrollBar::onTouchCancelled(const Touch& touch) {
    ScrollView::onTouchCancelled(touch);
    letGo();
}

void NewScrollBar::letGo() {
    updateAnimation();
    ScrollViewHelper::setChildColor(thumb_, kWhite);
}

void NewScrollBar::didScroll() {
    updateAnimation();
    ScrollView::didScroll();
}

}  // namespace emberlyn
