#pragma once

#include "engine/widgets/ScrollView.h"
#include "ui/lists/TouchSharingMenu.h"

namespace emberlyn {

/// A menu inside a scroll view or a list, which can be dragged by its items. All other menus are
/// asked before it.
class ScrollViewMenu final : public TouchSharingMenu {
public:
    static Ref<ScrollViewMenu> create(ScrollView* scrollView,
                                      const std::vector<Ref<MenuItem>>& items = {}) {
        return createNode<ScrollViewMenu>(scrollView, items);
    }
    bool init(ScrollView* scrollView, const std::vector<Ref<MenuItem>>& items);

    /// Its timers stop when a touch begins: a scroll bar that would otherwise glide on.
    WeakRef<Node> touchStopNode;

private:
    void share(Phase phase, const Touch& touch) override;
    int movesOfADrag() const override { return 3; }

    WeakRef<ScrollView> scrollView_;
};

}  // namespace emberlyn
