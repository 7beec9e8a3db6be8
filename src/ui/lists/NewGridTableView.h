#pragma once

#include "ui/lists/NewTableView.h"

namespace emberlyn {

class NewGridTableView;

class NewGridTableViewDataSource {
public:
    virtual ~NewGridTableViewDataSource() = default;
    /// Refreshes and returns `old`, or builds a node when that is null. Null changes nothing.
    virtual Ref<Node> cellGridAtIndex(Node* old, NewGridTableView* table, int index) = 0;
    virtual int numberOfColumnsInTableView(NewGridTableView* table) = 0;
    virtual int numberOfGridsInTableView(NewGridTableView* table) = 0;
    virtual Size gridSizeForCell(NewGridTableView* table) = 0;
};

/// A list that lays several nodes side by side in each row.
class NewGridTableView final : public NewTableView, private TableViewDataSource {
public:
    /// The grid is loaded at once, so the data source must be ready to answer.
    static Ref<NewGridTableView> create(NewGridTableViewDataSource* dataSource, Size viewSize,
                                        float headSpace, float tailSpace, float leftMargin,
                                        float rightMargin) {
        return createNode<NewGridTableView>(dataSource, viewSize, headSpace, tailSpace, leftMargin,
                                            rightMargin);
    }
    bool init(NewGridTableViewDataSource* dataSource, Size viewSize, float headSpace,
              float tailSpace, float leftMargin, float rightMargin);

    /// Null when there is no such grid or its row is out of sight.
    Node* gridAtIndex(int index);

private:
    int numberOfCellsInTableView(TableView*) override;
    Size cellSizeForTable(TableView*) override;
    Ref<TableViewCell> tableCellAtIndex(TableView*, int row) override;
    int columns() { return gridSource_->numberOfColumnsInTableView(this); }
    int grids() { return gridSource_->numberOfGridsInTableView(this); }

    NewGridTableViewDataSource* gridSource_ = nullptr;
    float leftMargin_ = 0;
    float rightMargin_ = 0;
};

}  // namespace emberlyn
