/*
 * Checks the scrolling lists by touching them: the table with its menus, the grid, the scroll bar,
 * the long press and the pager. Items and rows write what they receive into an Events list, and a
 * test compares the whole list, so a missing event shows up as well as a surplus one. The table's
 * place is kept in a ScrollMemory owned by the test, which lets a second screen take up where the
 * first one stood.
 */
#include "ui/UiTest.h"
#include "ui/lists/ListScreen.h"
#include "ui/lists/NewGridTableView.h"
#include "ui/lists/NewScrollBar.h"
#include "ui/lists/PageScrollLayer.h"
#include "ui/lists/PageScrollMenu.h"
#include "ui/lists/ScrollViewHelper.h"
#include "ui/lists/ScrollViewMenu.h"

namespace emberlyn {
namespace {

using testing::ElementsAre;
using ListTest = UiTest;
using Events = std::vector<std::string>;

// The item keeps a reference to events, which must therefore outlive it, but a copy of name.
// Whether the press was a long one is asked at the moment the callback runs.
Ref<MenuItem> recordingItem(Events& events, const std::string& name) {
    return MenuItem::create({120, 120}, [&events, name](MenuItem* item) {
        events.push_back((LongPressMenu::wasLongPressed(item) ? "held " : "tapped ") + name);
    });
}

/// Rows with an icon at their left end.
class Rows final : public ListScreen {
public:
    bool init(ScrollMemory* memory) {
        if (!BaseUI::init()) return false;
        addTable(*memory, 60);
        return true;
    }
    using ListScreen::reloadTable;
    int numberOfCellsInTableView(TableView*) override { return count; }
    void tableCellTouched(TableView*, TableViewCell* cell) override {
        events.push_back("row " + iToS(cell->getIndex()));
    }

    // A test may change this at will, but the table takes it in at the next reloadTable.
    int count = 30;
    Events events;

private:
    void fillCell(TableView* list, TableViewCell* cell, int index) override {
        // The menu is given the list it lies in, so a drag that starts on an icon can turn into
        // scrolling. The press is then cancelled, and the separate cancel sound makes that audible
        // to the test.
        auto* menu = cell->addChild(ScrollViewMenu::create(list));
        menu->longPressEnabled = true;
        menu->touchEndedSoundName = style::kClickSound;
        menu->touchCancelledSoundName = style::kCancelSound;
        placeAt(menu, recordingItem(events, iToS(index)), {70, 68});
    }
};

// Counted down from the top of a screen 1136 points high: 264 to the first row, 136 for row 0 and
// 68 to the middle of row 1, which gives y = 668.
constexpr Point kSecondIcon{70, 1136 - 264 - 136 - 68};

TEST_F(ListTest, AListTellsTapsDragsAndLongPressesApart) {
    ScrollMemory memory;
    Rows* rows = show(createNode<Rows>(&memory));
    runSeconds(0.25);
    const float top = memory.offset.y;

    tap(kSecondIcon);
    tap(kSecondIcon + Point(300, 0));
    tap(kSecondIcon, 0.6);
    // Two moves are still a tap, however far they go.
    drag(kSecondIcon, kSecondIcon + Point(30, 0), 2);
    EXPECT_THAT(rows->events, ElementsAre("tapped 1", "row 1", "held 1", "tapped 1"));

    rows->events.clear();
    playedSounds().clear();
    // Twenty moves make this a real drag. The icon where it starts must give up its press: one
    // cancel sound, no click, and nothing in events.
    drag(kSecondIcon, kSecondIcon + Point(0, 400), 20);
    runSeconds(2);
    EXPECT_GT(memory.offset.y, top + 300);
    EXPECT_THAT(playedSounds(), ElementsAre("sfx_btn_cancel"));
    // Rows now lie under the head and the tail space.
    for (const Point covered : {Point(70, 1000), Point(400, 1000), Point(400, 30)}) tap(covered);
    EXPECT_THAT(rows->events, ElementsAre());
}

TEST_F(ListTest, AListStopsAtItsEndsAndKeepsItsPlace) {
    ScrollMemory memory;
    NewTableView* table = show(createNode<Rows>(&memory))->table();
    runSeconds(0.25);
    const Point top = table->minContainerOffset();
    touchDown({400, 700});
    // Pulling down at the top of the list would push the offset below its minimum. The table holds
    // it there and raises the flag, which is checked with the finger still down, before any
    // movement after the release.
    for (const int y : {650, 500}) touchMove({400, y});
    EXPECT_EQ(table->getContentOffset(), top);
    EXPECT_TRUE(table->boundsReached() & ScrollViewHelper::kBelowMinY);
    touchUp({400, 500});

    table->setContentOffset({0, -2000});
    Rows* again = show(createNode<Rows>(&memory));
    EXPECT_THAT(again->table()->getContentOffset(), IsAt(0, -2000));
    again->reloadTable();
    EXPECT_THAT(again->table()->getContentOffset(), IsAt(0, -2000));
    // Two rows are 272 points high, so an offset of -2000 would leave nothing in view. The reload
    // has to give up the remembered place and go to the top, where row 0 has a cell again.
    again->count = 2;
    again->reloadTable();
    EXPECT_EQ(again->table()->getContentOffset().y, again->table()->minContainerOffset().y);
    EXPECT_NE(again->table()->cellAtIndex(0), nullptr);
}

TEST_F(ListTest, AReloadUnderTheFingerLeavesTheListUsable) {
    ScrollMemory memory;
    Rows* rows = show(createNode<Rows>(&memory));
    runSeconds(0.25);
    touchDown(kSecondIcon);
    // The reload comes between touch down and touch up. The interrupted touch must neither fire an
    // event nor leave the table dragging, and the tap afterwards proves that rows still answer.
    rows->reloadTable();
    runSeconds(0.3);
    touchUp(kSecondIcon);
    EXPECT_FALSE(rows->table()->isDragging());
    tap(kSecondIcon + Point(300, 0));
    EXPECT_THAT(rows->events, ElementsAre("row 1"));
}

// A data source whose nodes carry their index as the tag, so a test can tell which one stands
// where. built counts the calls that brought no old node to reuse.
struct Numbers final : NewGridTableViewDataSource {
    Ref<Node> cellGridAtIndex(Node* old, NewGridTableView*, int index) override {
        Ref<Node> grid = old ? Ref<Node>(old) : Node::create();
        built += !old;
        grid->setTag(index);
        return grid;
    }
    int numberOfColumnsInTableView(NewGridTableView*) override { return columns; }
    int numberOfGridsInTableView(NewGridTableView*) override { return 102; }
    Size gridSizeForCell(NewGridTableView*) override { return {124, 146}; }

    int columns = 5;
    int built = 0;
};

TEST_F(ListTest, AGridReusesItsNodesAndEmptiesTheRestOfTheLastRow) {
    Numbers numbers;
    const auto grid = NewGridTableView::create(&numbers, {640, 400}, 0, 0, 10, 10);
    // With five columns, index 7 is column 2 of row 1: 2 * 124 plus a margin of 10 gives 258. The
    // position is relative to the row's cell, hence the y of 0.
    EXPECT_THAT(grid->gridAtIndex(7)->getPosition(), IsAt(258, 0));
    EXPECT_EQ(grid->gridAtIndex(101), nullptr);

    // Offset 0 shows the end of the list. 102 grids fill 20 rows of five and leave two for row 20,
    // so index 102 falls on an empty place there.
    grid->setContentOffset({0, 0});
    EXPECT_EQ(tagOf(grid->gridAtIndex(101)), 101);
    EXPECT_EQ(grid->cellAtIndex(20)->getChildren().size(), 2u);
    EXPECT_EQ(grid->gridAtIndex(102), nullptr);
    // A view 400 points high touches at most four rows of 146, so 20 nodes are enough as long as
    // the old ones are handed back.
    EXPECT_LE(numbers.built, 20);

    // Without columns the 102 grids cannot be divided into rows; the reload must end with an empty
    // grid.
    numbers.columns = 0;
    grid->reloadData();
    EXPECT_EQ(grid->cellAtIndex(0), nullptr);
    EXPECT_EQ(grid->gridAtIndex(0), nullptr);
}

TEST_F(ListTest, TheScrollBarShowsWhileItMovesOrIsHeld) {
    auto* bar = placeAt(show(Layer::create()), NewScrollBar::create({20, 800}), {600, 100});
    // A length equal to the bar's own 800 leaves nothing to scroll, so even a new offset does not
    // bring the bar up.
    bar->updateScrollBar({20, 800});
    bar->hideScrollBar();
    bar->setContentOffset({});
    runSeconds(0.6);
    EXPECT_FALSE(bar->isVisible());

    bar->updateScrollBar({20, 200});
    bar->setContentOffset({0, -300});
    runSeconds(0.6);
    // The thumb is now 200 long and stands 300 above the bar's foot at 100, so its middle is at
    // 100 + 300 + 100 = 500.
    EXPECT_THAT(bar->thumb()->getWorldPosition(), IsAt(610, 500));
    EXPECT_EQ(bar->thumb()->getOpacity(), 255);
    screenshot("scroll_bar");

    touchDown({610, 500});
    runSeconds(4);
    EXPECT_EQ(bar->thumb()->getOpacity(), 255);
    EXPECT_EQ(bar->thumb()->getColor(), Color(166, 166, 166));
    touchUp({610, 500});
    EXPECT_EQ(bar->thumb()->getColor(), kWhite);
    // The wait before the fade counts from the release: the thumb is still opaque after 1.9
    // seconds, and the bar is gone after 2.6.
    runSeconds(1.9);
    EXPECT_EQ(bar->thumb()->getOpacity(), 255);
    runSeconds(0.7);
    EXPECT_FALSE(bar->isVisible());
}

TEST_F(ListTest, ALongPressFiresOnceAfterHalfASecond) {
    Events events;
    auto* menu = show(LongPressMenu::create());
    const Node* item = place(menu, recordingItem(events, "it"));
    tap(item, 0.8);
    menu->longPressEnabled = true;
    tap(item, 0.8);
    tap(item, 0.4);
    // The last tap ended after 0.4 seconds. A timer that survived the release would go off during
    // this wait and add a second event.
    runSeconds(0.5);
    EXPECT_THAT(events, ElementsAre("tapped it", "held it", "tapped it"));
}

TEST_F(ListTest, ASwipeTurnsOnePageAndFiresNoButton) {
    Events events;
    auto* pager = show(PageScrollLayer::create(winSize(), 500, 20, 3));
    const Point middle = winSize().center();
    for (int page = 0; page < 3; ++page) {
        const auto menu = PageScrollMenu::create(pager);
        menu->longPressEnabled = true;
        place(menu, recordingItem(events, iToS(page)));
        pager->addChildAtPage(menu, page);
    }
    const auto swipe = [&](Point from, float distance) {
        drag(from, from + Point(distance, 0), 3);
        runSeconds(0.6);
        return pager->getCurrentPage();
    };
    // The arrows are the visible sprites here: one on the first and the last page, two on the page
    // between.
    const auto arrowsShown = [&] {
        return std::ranges::count_if(findAll<Sprite>(), &Sprite::isVisible);
    };

    EXPECT_EQ(swipe(middle, 100), 0);
    // The pager was created with 20 as the distance that turns a page, so 19 falls short and 25 is
    // enough. These swipes start on a button, which must stay silent.
    EXPECT_EQ(swipe(middle, -19), 0);
    EXPECT_EQ(arrowsShown(), 1);
    EXPECT_EQ(swipe(middle, -25), 1);
    EXPECT_EQ(arrowsShown(), 2);
    tap(middle);
    EXPECT_EQ(swipe({600, 100}, -500), 2);
    EXPECT_EQ(swipe({600, 100}, -500), 2);
    EXPECT_EQ(arrowsShown(), 1);
    // On a PageScrollMenu 0.3 seconds already count as held, whereas the LongPressMenu in the test
    // above takes 0.4 for a tap.
    tap(middle, 0.3);

    // A slow swipe outlasts its turn, and still turns only once.
    drag({20, 100}, {620, 100}, 60);
    EXPECT_EQ(pager->getCurrentPage(), 1);
    pager->setCurrentPage(0);
    tap(middle);
    EXPECT_THAT(events, ElementsAre("tapped 1", "held 2", "tapped 0"));
}

}  // namespace
}  // namespace emberlyn
