#pragma once

#include "ui/lists/CounterScreen.h"

namespace emberlyn {

/// The pub, which leads to the friends, the friend requests and the search for a player.
class PubFriend final : public CounterScreen {
public:
    static Ref<Scene> scene() { return sceneOf<PubFriend>(); }
    bool init();

private:
    int numberOfCellsInTableView(TableView*) override;
    void fillCell(TableView* list, TableViewCell* cell, int index) override;
    void tableCellTouched(TableView* list, TableViewCell* cell) override;
};

}  // namespace emberlyn
