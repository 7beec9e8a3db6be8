/*
 * Turns a flat sequence of grids into table rows. The view serves as its own table data source: it
 * answers the base table's questions about rows by asking gridSource_ for counts, sizes and nodes.
 * A grid's index is row * columns + column, and both lookups here rely on that.
 */
#include "ui/lists/NewGridTableView.h"

#include "ui/lists/GridCell2.h"

namespace emberlyn {

bool NewGridTableView::init(NewGridTableViewDataSource* dataSource, Size viewSize, float headSpace,
                            float tailSpace, float leftMargin, float rightMargin) {
    // Set before the base init, which loads the table and so calls back into the methods that use
    // these fields.
    gridSource_ = dataSource;
    leftMargin_ = leftMargin;
    rightMargin_ = rightMargin;
    return NewTableView::init(this, viewSize, headSpace, tailSpace);
}

Node* NewGridTableView::gridAtIndex(int index) {
    if (index < 0 || index >= grids() || columns() <= 0) return nullptr;
    const auto* cell = static_cast<GridCell2*>(cellAtIndex(index / columns()));
    return cell ? cell->gridAtIndex(index % columns()) : nullptr;
}

int NewGridTableView::numberOfCellsInTableView(TableView*) {
    // Rounds up, so 7 grids in 3 columns need (7 + 2) / 3 = 3 rows.
    return columns() > 0 ? (grids() + columns() - 1) / columns() : 0;
}

Size NewGridTableView::cellSizeForTable(TableView*) {
    const Size grid = gridSource_->gridSizeForCell(this);
    return {grid.width * columns() + leftMargin_ + rightMargin_, grid.height};
}

Ref<TableViewCell> NewGridTableView::tableCellAtIndex(TableView*, int row) {
    Ref<GridCell2> cell = static_cast<GridCell2*>(dequeueCell().get());
    if (!cell) cell = GridCell2::create();

    const float gridWidth = gridSource_->gridSizeForCell(this).width;
    for (int column = 0; column < columns(); ++column) {
        const int index = row * columns() + column;
        if (index >= grids()) {
            // A reused cell may still hold a node from a fuller row.
            cell->setGrid(column, nullptr);
            continue;
        }
        Node* old = cell->gridAtIndex(column);
        const Ref<Node> grid = gridSource_->cellGridAtIndex(old, this, index);
        // A refreshed node is already in its column and needs no placing.
        if (!grid || grid == old) continue;
        grid->setPosition(column * gridWidth + leftMargin_, 0);
        cell->setGrid(column, grid);
    }
    return cell;
}

}  // namespace emberlyn
