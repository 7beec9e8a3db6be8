/*
 * Shows the monster kinds in a grid beside a draggable scroll bar and keeps the two in step. This
 * object is the delegate of both, so a scroll of either one arrives in scrollViewDidScroll, which
 * halts the other and moves it through follow. The bar is created before the grid but can be sized
 * only after it, from the height of the grid's content. Delegates are set last, once both views
 * are lined up.
 */
#include "monsters/MonsterCollection.h"

#include <algorithm>

#include "content/MonsterImageManager.h"
#include "data/MonsterMasterList.h"
#include "engine/graphics/TextureCache.h"
#include "monsters/MonsterDetailPopup.h"
#include "monsters/MonsterGridNode.h"
#include "ui/Toolkit.h"
#include "ui/lists/ScrollViewHelper.h"
#include "ui/lists/ScrollViewMenu.h"

namespace emberlyn {

namespace {

constexpr float kBarWidth = 20;
constexpr float kBarInset = 4;
constexpr float kShortestThumb = 80;
/// Between the ends, the grid and the bar are lined up only once in this many scrolls.
constexpr int kScrollsPerFollow = 3;

ScrollMemory& scrollMemory = launchMemory<ScrollMemory, MonsterCollection>();

// Takes a set of bits. Either vertical end is enough by itself, but lack of room counts only when
// both directions report it.
bool isAtAnEnd(int bounds) {
    constexpr int kNoRoom = ScrollViewHelper::kNoVerticalRoom | ScrollViewHelper::kNoHorizontalRoom;
    return (bounds & (ScrollViewHelper::kAboveMaxY | ScrollViewHelper::kBelowMinY)) != 0 ||
           (bounds & kNoRoom) == kNoRoom;
}

}  // namespace

bool MonsterCollection::init() {
    if (!initMenuScreen()) return false;

    // Made before the grid, whose first rows already refer to it.
    scrollBar_ =
        NewScrollBar::create({kBarWidth, getHeight() - style::kListHeadSpace - 2 * kBarInset});
    grid_ = addChild(NewGridTableView::create(this, getContentSize(), style::kListHeadSpace, 0,
                                              MonsterGridNode::kMargin, MonsterGridNode::kMargin),
                     -1);
    grid_->blockHeadAndTail();
    grid_->rememberOffsetIn(scrollMemory);
    slideFromBottom(grid_);
    addScrollBar();

    addTitleBar(getStringWithKey("Encyclopedia"), handler(this, &BaseUI::goHome));
    addStatusBar();
    return true;
}

void MonsterCollection::addScrollBar() {
    placeAt(grid_, scrollBar_, {grid_->getWidth() - kBarWidth, kBarInset});
    scrollBar_->setTouchPriority(kMenuTouchPriority);

    const Point share =
        ScrollViewHelper::getPercentage(grid_->getViewSize(), grid_->getContainerSize());
    const Point thumb = scrollBar_->getViewSize().at(share.x, share.y);
    // The thumb takes the same share of the bar as the view takes of the content. A view of 800
    // over content of 4000 gives 0.2, so a bar of 700 gets a thumb of 140. With content of 20000
    // it would be 28 and is raised to 80, while a height of zero stays zero.
    scrollBar_->updateScrollBar({thumb.x, thumb.y > 0 ? std::max(thumb.y, kShortestThumb) : 0});
    // The grid may start from a remembered offset, so the bar cannot be assumed to start at the
    // top.
    follow(grid_, scrollBar_);
    scrollBar_->hideScrollBar();

    scrollBar_->setDelegate(this);
    grid_->setDelegate(this);
}

void MonsterCollection::scrollViewDidScroll(ScrollView* view) {
    // Moving the partner in follow reports a scroll too, and without this test the two views would
    // keep moving each other.
    if (isFollowing_) return;

    const bool isGrid = view == grid_;
    const int bounds =
        isGrid ? grid_->boundsReached() : ScrollViewHelper::stopScrollAnimationIfReachBounds(view);
    ScrollView* partner = isGrid ? static_cast<ScrollView*>(scrollBar_.get()) : grid_;
    // Stops the partner's own motion, which would otherwise pull against the view being scrolled.
    partner->unscheduleAll();
    scrollCount_ = (scrollCount_ + 1) % kScrollsPerFollow;
    // The test for an end matters because the last scroll may fall between two turns of the
    // counter, which would leave the partner short of its end.
    if (scrollCount_ == 0 || isAtAnEnd(bounds)) follow(view, partner);
}

void MonsterCollection::follow(const ScrollView* leader, ScrollView* follower) {
    // The thumb goes down as the grid's content goes up.
    const Point travelled =
        ScrollViewHelper::getPercentage(leader->getContentOffset(), leader->minContainerOffset());
    const Point range = follower->minContainerOffset();
    isFollowing_ = true;
    // With a least offset of -1000, a leader at -250 has travelled 0.25. A follower whose least
    // offset is -600 then goes to -600 * 0.75 = -450.
    follower->setContentOffset({range.x * (1 - travelled.x), range.y * (1 - travelled.y)});
    isFollowing_ = false;
}

int MonsterCollection::numberOfColumnsInTableView(NewGridTableView*) {
    return MonsterGridNode::kColumns;
}

int MonsterCollection::numberOfGridsInTableView(NewGridTableView*) {
    return MonsterMasterList::sharedList().getTotalMonsterCount();
}

Size MonsterCollection::gridSizeForCell(NewGridTableView*) {
    return MonsterGridNode::kSize;
}

Ref<Node> MonsterCollection::cellGridAtIndex(Node* old, NewGridTableView* table, int index) {
    // Indexes start at 0 and monster ids at 1.
    const int id = index + 1;
    const MonsterBasicInfo kind = MonsterMasterList::sharedList().getMonsterInfoWithID(id);
    const auto node = MonsterGridNode::reuse(old);
    // A kind without an icon is shown as unknown even if the player owns it.
    if (kind.collectionStatus != CollectionStatus::NotMet &&
        MonsterImageManager::isIconExists(id)) {
        const int opacity = kind.collectionStatus == CollectionStatus::Owned ? 255 : 127;
        const auto showCard = [this, id](MenuItem*) {
            showPopup(MonsterDetailPopup::createForKind(this, id, false));
        };
        node->showKind(id, kind.element_main_id, opacity, table, showCard)->touchStopNode =
            scrollBar_.get();
    } else {
        node->showUnknownKind();
    }
    // Set on both paths, because a reused cell still carries the number of its former kind.
    node->setCaption("No. " + iToFS(id));
    return node;
}

// Browsing can load hundreds of pictures, so those out of use are dropped at each pause.

void MonsterCollection::onEnterTransitionDidFinish() {
    BaseUI::onEnterTransitionDidFinish();
    TextureCache::sharedInstance().removeUnusedTextures();
}

void MonsterCollection::didDismissWithButtonIndex(Node* popup, Node* button) {
    BaseUI::didDismissWithButtonIndex(popup, button);
    TextureCache::sharedInstance().removeUnusedTextures();
}

}  // namespace emberlyn
