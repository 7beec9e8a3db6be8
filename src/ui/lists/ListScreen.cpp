#include "ui/lists/ListScreen.h"

#include "data/Localization.h"
#include "ui/NodeHelper.h"

namespace emberlyn {

NewTableView* ListScreen::addTable(ScrollMemory& memory, float tailSpace) {
    return addTable(memory, getContentSize(), style::kListHeadSpace, tailSpace);
}

NewTableView* ListScreen::addTable(ScrollMemory& memory, Size viewSize, float headSpace,
                                   float tailSpace) {
    table_ = addChild(NewTableView::create(this, viewSize, headSpace, tailSpace), -1);
    table_->setDelegate(this);
    table_->blockHeadAndTail();
    table_->rememberOffsetIn(memory);
    return slideFromBottom(table_);
}

void ListScreen::reloadTable() {
    table_->reloadKeepingOffset();
    if (emptyPicture_) emptyPicture_->setVisible(numberOfCellsInTableView(table_) == 0);
}

void ListScreen::addEmptyPicture(const char* textKey) {
    emptyPicture_ = addChild(
        NodeHelper::createEmptyTableBg(getContentSize(), 249, getStringWithKey(textKey)), -1);
    emptyPicture_->setVisible(numberOfCellsInTableView(table_) == 0);
}

Ref<TableViewCell> ListScreen::tableCellAtIndex(TableView* list, int index) {
    Ref<TableViewCell> cell = list->dequeueCell();
    if (!cell) cell = TableViewCell::create();
    cell->removeAllChildren();
    cell->setContentSize(tableCellSizeForIndex(list, index));
    fillCell(list, cell, index);
    return cell;
}

}  // namespace emberlyn
