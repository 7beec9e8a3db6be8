#pragma once

#include "ui/BaseUI.h"
#include "ui/lists/NewTableView.h"

namespace emberlyn {

/// A menu screen around one list that remembers its place. A subclass says how many rows there
/// are, fills them, and overrides tableCellTouched:
///
///     ScrollMemory& memory = launchMemory<ScrollMemory, MyScreen>();
///     initMenuScreen();
///     addTable(memory);
///     addTitleBar(...);
class ListScreen : public BaseUI, public TableViewDataSource, public TableViewDelegate {
public:
    NewTableView* table() const { return table_; }
    /// 640 x 136, unless overridden.
    Size cellSizeForTable(TableView*) override { return {640, 136}; }

protected:
    /// A list of the screen's size that starts under the title bar. It is loaded at once, lies
    /// behind everything but the background, and slides in from the bottom.
    NewTableView* addTable(ScrollMemory& memory, float tailSpace = 0);
    /// The same for a list that stands in a frame on the screen's lower edge.
    NewTableView* addTable(ScrollMemory& memory, Size viewSize, float headSpace, float tailSpace);
    /// After the rows have changed.
    void reloadTable();
    /// Shows a picture with the text of that key whenever there is no row. Call it before addTable.
    void addEmptyPicture(const char* textKey);

    /// Builds a row into an empty cell of the row's size. `list` is for ScrollViewMenu::create,
    /// because table() is not yet set while the first rows are built.
    virtual void fillCell(TableView* list, TableViewCell* cell, int index) = 0;

private:
    Ref<TableViewCell> tableCellAtIndex(TableView* list, int index) final;

    NewTableView* table_ = nullptr;
    Node* emptyPicture_ = nullptr;
};

}  // namespace emberlyn
