/*
 * Extends a table with touch-blocking strips at its ends and a memory for its offset. Scrolls pass
 * through didScroll, which pins the offset, writes it to the remembered place and then lets the
 * base class go on.
 */
#include "ui/lists/NewTableView.h"

#include "ui/Layout.h"
#include "ui/NodeHelper.h"
#include "ui/lists/ScrollViewHelper.h"

namespace emberlyn {

bool NewTableView::init(TableViewDataSource* dataSource, Size viewSize, float headSpace,
                        float tailSpace) {
    headSpace_ = headSpace;
    tailSpace_ = tailSpace;
    return TableView::init(dataSource, viewSize, headSpace, tailSpace);
}

void NewTableView::blockHeadAndTail() {
    if (headSpace_ > 0) {
        placeAt(this, NodeHelper::createBlockTouch({getWidth(), headSpace_}),
                {0, getHeight() - headSpace_});
    }
    if (tailSpace_ > 0) addChild(NodeHelper::createBlockTouch({getWidth(), tailSpace_}));
}

void NewTableView::rememberOffsetIn(Point& offset, bool& isSaved) {
    // Kept as pointers, so both variables must outlive the list's use of them.
    savedOffset_ = &offset;
    isOffsetSaved_ = &isSaved;
    setContentOffset(isSaved ? offset : getContentOffset());
    isSaved = true;
}

void NewTableView::reloadKeepingOffset() {
    // The reload scrolls to the top, which overwrites the memory.
    const bool restores = savedOffset_ && *isOffsetSaved_;
    // A copy, because the reload changes what savedOffset_ points to.
    const Point offset = restores ? *savedOffset_ : Point();
    reloadData();
    if (restores) setContentOffset(offset);
    if (savedOffset_) *isOffsetSaved_ = true;
}

void NewTableView::didScroll() {
    // Comes first, so that neither the memory nor the base class gets an offset beyond the bounds.
    boundsReached_ = ScrollViewHelper::stopScrollAnimationIfReachBounds(this);
    if (savedOffset_) *savedOffset_ = getContentOffset();
    TableView::didScroll();
}

}  // namespace emberlyn
