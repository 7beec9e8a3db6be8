#pragma once

#include "ui/BaseUI.h"
#include "ui/lists/NewGridTableView.h"
#include "ui/lists/NewScrollBar.h"

namespace emberlyn {

/// The encyclopedia: every monster kind by its number, bright when owned, faint when only seen in
/// battle, and otherwise blank.
class MonsterCollection final : public BaseUI,
                                public NewGridTableViewDataSource,
                                public TableViewDelegate {
public:
    static Ref<Scene> scene() { return sceneOf<MonsterCollection>(); }
    bool init();

    void onEnterTransitionDidFinish() override;
    void didDismissWithButtonIndex(Node* popup, Node* button) override;

private:
    Ref<Node> cellGridAtIndex(Node* old, NewGridTableView* table, int index) override;
    int numberOfColumnsInTableView(NewGridTableView*) override;
    int numberOfGridsInTableView(NewGridTableView*) override;
    Size gridSizeForCell(NewGridTableView*) override;

    void addScrollBar();
    void scrollViewDidScroll(ScrollView* view) override;
    /// Moves the grid to where the bar is, or the other way round.
    void follow(const ScrollView* leader, ScrollView* follower);

    NewGridTableView* grid_ = nullptr;
    Ref<NewScrollBar> scrollBar_;
    int scrollCount_ = 0;
    bool isFollowing_ = false;
};

}  // namespace emberlyn
