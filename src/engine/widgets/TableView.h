#pragma once

#include <map>
#include <vector>

#include "engine/widgets/ScrollView.h"

namespace emberlyn {

class TableView;

/// One row of a table, placed by its bottom-left corner.
class TableViewCell : public Node {
public:
    static Ref<TableViewCell> create() { return createNode<TableViewCell>(); }
    /// The row that the cell shows; -1 while it waits to be used again.
    int getIndex() const { return index_; }

private:
    friend class TableView;
    int index_ = -1;
};

class TableViewDataSource {
public:
    virtual ~TableViewDataSource() = default;
    virtual int numberOfCellsInTableView(TableView* table) = 0;
    virtual Size cellSizeForTable(TableView* table) = 0;
    /// For tables whose cells differ in size.
    virtual Size tableCellSizeForIndex(TableView* table, int) { return cellSizeForTable(table); }
    /// Fills the cell from table->dequeueCell(), or a new one when that is empty.
    virtual Ref<TableViewCell> tableCellAtIndex(TableView* table, int index) = 0;
};

class TableViewDelegate : public ScrollViewDelegate {
public:
    /// A tap on the cell that no button in it took.
    virtual void tableCellTouched(TableView*, TableViewCell*) {}
    virtual void tableCellHighlight(TableView*, TableViewCell*) {}
    virtual void tableCellUnhighlight(TableView*, TableViewCell*) {}
    virtual void tableCellWillRecycle(TableView*, TableViewCell*) {}
};

/// A list that holds only the cells in sight. It is vertical and fills from the top, unless its
/// direction is set to horizontal (followed by a reload).
class TableView : public ScrollView {
public:
    /// `headSpace` and `tailSpace` stay free before the first cell and after the last. The table
    /// is loaded at once, so the data source must be ready to answer.
    static Ref<TableView> create(TableViewDataSource* dataSource, Size viewSize,
                                 float headSpace = 0, float tailSpace = 0) {
        return createNode<TableView>(dataSource, viewSize, headSpace, tailSpace);
    }
    bool init(TableViewDataSource* dataSource, Size viewSize, float headSpace = 0,
              float tailSpace = 0);

    void setDelegate(TableViewDelegate* delegate);
    /// Asks for everything again and scrolls to the start, which the delegate hears as a scroll.
    void reloadData();
    /// Null when the row is out of sight.
    TableViewCell* cellAtIndex(int index) const;
    /// A cell that has scrolled out of sight, or nothing.
    Ref<TableViewCell> dequeueCell();

    /// Where each cell starts, from the head of the list, and then where the last one ends.
    const std::vector<float>& getCellPositions() const { return positions_; }
    /// The cell's bottom-left corner in the container.
    Point offsetFromIndex(int index) const;
    /// The row at a point of the container; -1 in the head or tail space.
    int indexFromOffset(Point offset) const;

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

protected:
    void didScroll() override;
    void onTouchesDropped() override;

private:
    bool isHorizontal() const { return getDirection() == ScrollDirection::Horizontal; }
    int cellCount() const { return static_cast<int>(positions_.size()) - 1; }
    void measureCells();
    void showCellsInSight();
    void showCell(int index);
    void recycleCell(int index);
    Ref<TableViewCell> unhighlight();

    TableViewDataSource* dataSource_ = nullptr;
    TableViewDelegate* tableDelegate_ = nullptr;
    float headSpace_ = 0;
    float tailSpace_ = 0;
    std::vector<float> positions_{0};
    std::map<int, Ref<TableViewCell>> cells_;
    std::vector<Ref<TableViewCell>> spareCells_;
    Ref<TableViewCell> touchedCell_;
};

}  // namespace emberlyn
