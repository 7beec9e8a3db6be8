#pragma once

#include "ui/lists/TouchSharingMenu.h"

namespace emberlyn {

/// A menu on a page of a PageScrollLayer, which can be swiped by its items.
class PageScrollMenu final : public TouchSharingMenu {
public:
    static Ref<PageScrollMenu> create(Layer* pager, const std::vector<Ref<MenuItem>>& items = {}) {
        return createNode<PageScrollMenu>(pager, items);
    }
    bool init(Layer* pager, const std::vector<Ref<MenuItem>>& items);

private:
    void share(Phase phase, const Touch& touch) override;
    int movesOfADrag() const override { return 1; }

    WeakRef<Layer> pager_;
};

}  // namespace emberlyn
