/*
 * Keeps cells only for the rows that overlap the view and reuses those that leave it. The row
 * starts in positions_, measured on a reload, drive this: a scroll turns the offset into a range
 * of rows, recycles the cells outside it and asks the data source for the new ones. A touch
 * highlights one cell at most, until the finger scrolls or lifts or the cell is recycled.
 * Positions run from the head of the list, but a vertical container counts y from its bottom, so
 * vertical code subtracts from the container's height.
 */
#include "engine/widgets/TableView.h"

#include <algorithm>

namespace emberlyn {

bool TableView::init(TableViewDataSource* dataSource, Size viewSize, float headSpace,
                     float tailSpace) {
    if (!dataSource || !ScrollView::init(viewSize)) return false;
    dataSource_ = dataSource;
    headSpace_ = headSpace;
    tailSpace_ = tailSpace;
    // Set before the load, because the direction decides which side of a cell is measured.
    setDirection(ScrollDirection::Vertical);
    reloadData();
    return true;
}

void TableView::setDelegate(TableViewDelegate* delegate) {
    tableDelegate_ = delegate;
    ScrollView::setDelegate(delegate);
}

// Recycles first, since the old cells' places no longer fit the new measures. Setting the offset
// then runs didScroll, which fills the view.
void TableView::reloadData() {
    while (!cells_.empty()) recycleCell(cells_.begin()->first);
    measureCells();
    setContentOffset(isHorizontal() ? Point() : Point(0, minContainerOffset().y));
}

void TableView::measureCells() {
    const int count = dataSource_->numberOfCellsInTableView(this);
    // Holds one entry more than there are cells: a head space of 10 and three cells of 50 give 10,
    // 60, 110, 160.
    positions_ = {headSpace_};
    for (int i = 0; i < count; ++i) {
        const Size size = dataSource_->tableCellSizeForIndex(this, i);
        positions_.push_back(positions_.back() + (isHorizontal() ? size.width : size.height));
    }
    const float length = positions_.back() + tailSpace_;
    setContainerSize(count <= 0       ? Size()
                     : isHorizontal() ? Size(length, getHeight())
                                      : Size(getWidth(), length));
}

Point TableView::offsetFromIndex(int index) const {
    if (index < 0 || index >= cellCount()) return {};
    // With those positions and a tail space of 5 the container is 165 high, so cell 0 lies at 165
    // - 60 = 105.
    return isHorizontal() ? Point(positions_[index], 0)
                          : Point(0, getContainerSize().height - positions_[index + 1]);
}

int TableView::indexFromOffset(Point offset) const {
    const float along = isHorizontal() ? offset.x : getContainerSize().height - offset.y;
    if (along < positions_.front() || along > positions_.back()) return -1;
    // A shared edge belongs to the later row, so 60 is row 1. The very end, 160, would give row 3,
    // and min brings it back to row 2.
    const auto after = std::ranges::upper_bound(positions_, along);
    return std::min(static_cast<int>(after - positions_.begin()), cellCount()) - 1;
}

void TableView::didScroll() {
    ScrollView::didScroll();
    // Only now, because the delegate may have pinned the container to its bounds.
    showCellsInSight();
}

void TableView::showCellsInSight() {
    const Point offset = getContentOffset();
    const float from =
        isHorizontal() ? -offset.x : getContainerSize().height + offset.y - getHeight();
    const float to = from + (isHorizontal() ? getWidth() : getHeight());
    const auto start = positions_.begin();
    // At the top of those 165, a view 100 high has from 0 and to 100, which gives rows 0 and 1. A
    // row that only touches the view's edge is left out.
    const int first =
        std::max(0, static_cast<int>(std::ranges::upper_bound(positions_, from) - start) - 1);
    const int end =
        std::min(cellCount(), static_cast<int>(std::ranges::lower_bound(positions_, to) - start));

    while (!cells_.empty() && cells_.begin()->first < first) recycleCell(cells_.begin()->first);
    while (!cells_.empty() && cells_.rbegin()->first >= end) recycleCell(cells_.rbegin()->first);
    for (int index = first; index < end; ++index) {
        if (!cells_.contains(index)) showCell(index);
    }
}

void TableView::showCell(int index) {
    const auto cell = dataSource_->tableCellAtIndex(this, index);
    // The row stays out of cells_, so the next scroll asks for it again.
    if (!cell) return;
    cell->index_ = index;
    cell->setAnchorPoint({0, 0});
    cell->setPosition(offsetFromIndex(index));
    cells_[index] = cell;
    getContainer()->addChild(cell);
}

void TableView::recycleCell(int index) {
    // Its own Ref keeps the cell alive once the map lets go. The delegate is told while getIndex
    // still gives the row.
    const Ref<TableViewCell> cell = cells_.at(index);
    cells_.erase(index);
    if (cell == touchedCell_) unhighlight();
    if (tableDelegate_) tableDelegate_->tableCellWillRecycle(this, cell);
    cell->index_ = -1;
    cell->removeFromParent();
    spareCells_.push_back(cell);
    // Enough for a screenful, even when the data source never takes any.
    if (spareCells_.size() > 32) spareCells_.erase(spareCells_.begin());
}

TableViewCell* TableView::cellAtIndex(int index) const {
    const auto found = cells_.find(index);
    return found == cells_.end() ? nullptr : found->second.get();
}

Ref<TableViewCell> TableView::dequeueCell() {
    if (spareCells_.empty()) return nullptr;
    auto cell = std::move(spareCells_.back());
    spareCells_.pop_back();
    return cell;
}

bool TableView::onTouchBegan(const Touch& touch) {
    if (!ScrollView::onTouchBegan(touch)) return false;
    unhighlight();
    // The table still follows a finger that a button took, so it can scroll, but no cell is
    // highlighted or tapped.
    const bool takenByButton = touch.receiver && touch.receiver != this;
    if (takenByButton) return true;
    touchedCell_ = cellAtIndex(indexFromOffset(getContainer()->convertToNodeSpace(touch.location)));
    if (touchedCell_ && tableDelegate_) tableDelegate_->tableCellHighlight(this, touchedCell_);
    return true;
}

void TableView::onTouchMoved(const Touch& touch) {
    ScrollView::onTouchMoved(touch);
    if (isTouchMoved()) unhighlight();
}

void TableView::onTouchEnded(const Touch& touch) {
    if (!isFollowing(touch)) return;
    ScrollView::onTouchEnded(touch);
    // Scrolling has already cleared touchedCell_, so a drag ends without a tap. The Ref holds the
    // cell even if the delegate reloads the table.
    const auto cell = unhighlight();
    if (cell && tableDelegate_ && getWorldBoundingBox().contains(touch.location)) {
        tableDelegate_->tableCellTouched(this, cell);
    }
}

void TableView::onTouchCancelled(const Touch& touch) {
    if (isFollowing(touch)) unhighlight();
    ScrollView::onTouchCancelled(touch);
}

void TableView::onTouchesDropped() {
    ScrollView::onTouchesDropped();
    unhighlight();
}

Ref<TableViewCell> TableView::unhighlight() {
    // Cleared before the delegate is called, so a nested call finds nothing to report twice.
    auto cell = std::exchange(touchedCell_, nullptr);
    if (cell && tableDelegate_) tableDelegate_->tableCellUnhighlight(this, cell);
    return cell;
}

}  // namespace emberlyn
