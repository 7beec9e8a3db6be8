#pragma once

#include <vector>

#include "engine/widgets/TableView.h"

namespace emberlyn {

/// One row of a NewGridTableView. Its grid nodes travel with it when it is used for another row.
class GridCell2 final : public TableViewCell {
public:
    static Ref<GridCell2> create() { return createNode<GridCell2>(); }

    /// Null for an empty column.
    Node* gridAtIndex(int column) const {
        return column >= 0 && column < std::ssize(grids_) ? grids_[column].get() : nullptr;
    }

    /// Replaces the column's node; null empties the column.
    void setGrid(int column, const Ref<Node>& grid) {
        if (column >= std::ssize(grids_)) grids_.resize(column + 1);
        if (Node* old = grids_[column]; old && old->getParent() == this) removeChild(old);
        grids_[column] = addChild(grid);
    }

private:
    std::vector<Ref<Node>> grids_;
};

}  // namespace emberlyn
