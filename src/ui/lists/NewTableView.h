#pragma once

#include "engine/base/LaunchMemory.h"
#include "engine/widgets/TableView.h"

namespace emberlyn {

/// Where a list was left. It outlives the screen, in launchMemory or in a cache.
struct ScrollMemory {
    Point offset;
    /// False opens the list at its top.
    bool isSaved = false;
};

/// The game's list: a table with free space before its first and after its last cell, which stops
/// hard at its ends and can remember its place.
class NewTableView : public TableView {
public:
    /// The table is loaded at once, so the data source must be ready to answer.
    static Ref<NewTableView> create(TableViewDataSource* dataSource, Size viewSize,
                                    float headSpace = 0, float tailSpace = 0) {
        return createNode<NewTableView>(dataSource, viewSize, headSpace, tailSpace);
    }
    bool init(TableViewDataSource* dataSource, Size viewSize, float headSpace, float tailSpace);

    /// Keeps touches on the strips of the head and the tail space, where bars lie over the list,
    /// from reaching a cell.
    void blockHeadAndTail();

    /// Goes to the saved place, if there is one, and saves every scroll from now on.
    void rememberOffsetIn(ScrollMemory& memory) { rememberOffsetIn(memory.offset, memory.isSaved); }
    void rememberOffsetIn(Point& offset, bool& isSaved);
    /// Like reloadData, but returns to the remembered place as far as the list still reaches.
    void reloadKeepingOffset();

    /// The bounds that the latest scroll ran into, as ScrollViewHelper::Bounds. A delegate sees the
    /// offset only after it has been pinned.
    int boundsReached() const { return boundsReached_; }

protected:
    void didScroll() override;

private:
    float headSpace_ = 0;
    float tailSpace_ = 0;
    int boundsReached_ = 0;
    Point* savedOffset_ = nullptr;
    bool* isOffsetSaved_ = nullptr;
};

}  // namespace emberlyn
