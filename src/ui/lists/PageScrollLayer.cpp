/*
 * Shows one page of a row at a time and slides the row by a page width on a swipe. A touch arms
 * mayTurn_; the first move that is 20 or more from the start uses it up and calls turn. The
 * actions running on pages_ tell whether a turn is under way, so an unrelated action on that node
 * would block swiping.
 */
#include "ui/lists/PageScrollLayer.h"

#include <cmath>

#include "engine/actions/Actions.h"
#include "ui/Layout.h"
#include "ui/NodeHelper.h"

namespace emberlyn {
namespace {

constexpr float kTurnSeconds = 0.5f;
constexpr float kSwipeDistance = 20;

}  // namespace

bool PageScrollLayer::init(Size pageSize, float arrowHeight, float arrowInset, int pageCount) {
    setContentSize(pageSize);
    setTouchMode(TouchMode::AllAtOnce);
    setTouchEnabled(true);
    pageCount_ = pageCount;
    pages_ = addChild(Node::create());

    const auto shade = [pageSize](int leftAlpha, int rightAlpha) {
        return LayerGradient::create({kBlack, leftAlpha}, {kBlack, rightAlpha},
                                     {pageSize.width * 0.08, pageSize.height},
                                     LayerGradient::Direction::LeftToRight);
    };
    previous_.shade = place(this, shade(255, 0), 0, 0, anchor::kBottomLeft);
    next_.shade = place(this, shade(0, 255), 1, 0, anchor::kBottomRight);
    previous_.arrow = addArrow({arrowInset, arrowHeight}, -1);
    next_.arrow = addArrow({pageSize.width - arrowInset, arrowHeight}, 1);
    setCurrentPage(0);
    return true;
}

Node* PageScrollLayer::addArrow(Point position, int direction) {
    Sprite* arrow = placeAt(this, spriteOrBlank("arrow_nextpage.png"), position);
    arrow->setFlipX(direction > 0);
    // The left arrow goes 14 to the left and back, and the right one mirrors it. With the pause, a
    // round takes 0.5 + 0.2 + 1 = 1.7 s.
    const Point nudge(14 * direction, 0);
    arrow->runAction(act::repeatForever(act::sequence(act::easeIn(act::moveBy(0.5f, nudge), 2),
                                                      act::moveBy(0.2f, -nudge), act::delay(1))));
    return arrow;
}

void PageScrollLayer::addChildAtPage(const Ref<Node>& node, int page) {
    // On page 2 of a layer 640 wide, a node at x = 100 lands at 1380.
    if (node) placeAt(pages_, node, node->getPosition() + Point(page * getWidth(), 0));
}

void PageScrollLayer::setCurrentPage(int page) {
    currentPage_ = page;
    pages_->stopAllActions();
    pages_->setPosition(-getWidth() * page, 0);
    // Hides both sides first, as updateSides skips a side whose arrow already matches. The shades
    // of the sides with more then grow from zero.
    for (const Side& side : {previous_, next_}) {
        side.arrow->setVisible(false);
        side.shade->stopAllActions();
        side.shade->setScaleX(0);
    }
    updateSides();
}

void PageScrollLayer::updateSides() {
    const auto update = [](const Side& side, bool hasMore) {
        if (side.arrow->isVisible() == hasMore) return;
        side.arrow->setVisible(hasMore);
        side.shade->stopAllActions();
        side.shade->runAction(act::scaleTo(kTurnSeconds, hasMore ? 1 : 0, 1));
    };
    update(previous_, currentPage_ > 0);
    // With 3 pages, page 0 marks just the next side, page 1 both, and page 2 just the previous
    // one.
    update(next_, currentPage_ < pageCount_ - 1);
}

void PageScrollLayer::onTouchesBegan(std::span<const Touch> touches) {
    // A touch that begins during a turn stays unarmed, since mayTurn_ was cleared when the turn
    // started.
    if (isTurning()) return;
    mayTurn_ = true;
    startX_ = touches.front().location.x;
}

void PageScrollLayer::onTouchesMoved(std::span<const Touch> touches) {
    const float x = touches.front().location.x;
    if (isTurning() || !mayTurn_ || std::abs(x - startX_) < kSwipeDistance) return;
    // Cleared even if turn finds no page there, so a swipe past the end is used up too.
    mayTurn_ = false;
    turn(x < startX_ ? 1 : -1);
}

void PageScrollLayer::turn(int direction) {
    const int page = currentPage_ + direction;
    if (page < 0 || page >= pageCount_) return;
    currentPage_ = page;
    // A relative move, which ends exactly on the page because the row is at rest when a turn
    // starts.
    pages_->runAction(act::easeInOut(act::moveBy(kTurnSeconds, {-direction * getWidth(), 0}), 2));
    updateSides();
    // Covers the layer for as long as the slide lasts, then removes itself.
    addChild(NodeHelper::createBlockTouch(getContentSize()))
        ->runAction(act::sequence(act::delay(kTurnSeconds), act::removeSelf()));
}

}  // namespace emberlyn
