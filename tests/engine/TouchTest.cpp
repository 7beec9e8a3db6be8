/*
 * Drives touches and wheel turns through a stage and checks who receives them and how views move.
 * Listeners, buttons and table rows append to one string, `heard`, so a single comparison shows
 * both who answered and in what order. The table tests use the fixture itself as data source and
 * delegate, and count the cells made and the scrolls reported. Coordinates grow upwards, and a
 * table's content offset is negative while its first rows show.
 */
#include "engine/scene/TouchDispatcher.h"
#include "engine/widgets/EditBox.h"
#include "engine/widgets/TableView.h"
#include "support/StageTest.h"

namespace emberlyn {
namespace {

// Leaves its letter in small when a touch begins, in capitals when it ends, and a `*` when touches
// come all at once. It holds a reference to the string, which must outlive it.
class Listener final : public Layer {
public:
    Listener(std::string& heard, char name) : heard_(heard), name_(name) { setTouchEnabled(true); }
    // The comma makes this return true, which claims the touch, so that its end is delivered here
    // as well.
    bool onTouchBegan(const Touch&) override { return heard_ += name_, true; }
    void onTouchEnded(const Touch&) override { heard_ += static_cast<char>(std::toupper(name_)); }
    void onTouchesBegan(std::span<const Touch>) override { heard_ += '*'; }

private:
    std::string& heard_;
    char name_;
};

class TouchTest : public StageTest, public TableViewDataSource, public TableViewDelegate {
protected:
    Listener* listen(char name, bool swallows) {
        Listener* listener = root->addChild(makeRef<Listener>(heard, name));
        listener->setSwallowsTouches(swallows);
        return listener;
    }
    std::string tapAt(Point point = {50, 50}) {
        heard.clear();
        tap(point);
        return heard;
    }
    MenuItem* addButton(Node* parent) {
        const auto item = MenuItem::create({100, 100}, [this](MenuItem*) { heard += "pressed"; });
        item->setPosition(50, 50);
        parent->addChild(Menu::create({item}));
        return item;
    }

    // Fifty rows of 100 points, each with a button at its left.
    int numberOfCellsInTableView(TableView*) override { return 50; }
    Size cellSizeForTable(TableView*) override { return {400, 100}; }
    Ref<TableViewCell> tableCellAtIndex(TableView* table, int) override {
        // A reused cell already has its button, so `cellsMade` grows only when there is none to
        // reuse.
        if (auto cell = table->dequeueCell()) return cell;
        auto cell = TableViewCell::create();
        addButton(cell);
        ++cellsMade;
        return cell;
    }
    void tableCellTouched(TableView*, TableViewCell* cell) override {
        heard += "row " + std::to_string(cell->getIndex());
    }
    void scrollViewDidScroll(ScrollView*) override { ++scrolls; }
    TableView* addTable() {
        TableView* table = root->addChild(TableView::create(this, {400, 350}));
        table->setPosition(0, 200);
        table->setDelegate(this);
        return table;
    }

    Node* root = show(Node::create());
    std::string heard;
    int cellsMade = 0;
    int scrolls = 0;
};

TEST_F(TouchTest, LowerPriorityThenLatestIsAskedFirstAndSwallowingEndsTheRound) {
    listen('m', false)->setTouchMode(TouchMode::AllAtOnce);
    Listener* a = listen('a', false);
    Listener* b = listen('b', false);
    listen('c', false)->setTouchPriority(1);
    // `b` and `a` share a priority and `b` came later; `c` has the higher number and waits. `m`
    // comes after them and adds nothing at the end, since it only notes the beginning.
    EXPECT_EQ(tapAt(), "bac*BAC");
    // A new parent makes `a` the latest arrival, ahead of `b`.
    root->addChild(Node::create())->addChild(a);
    EXPECT_EQ(tapAt(), "abc*ABC");
    b->setTouchPriority(-1);
    a->setSwallowsTouches(true);
    // `b` goes first by its priority, then `a` swallows the touch, so `c` and `m` hear nothing.
    EXPECT_EQ(tapAt(), "baBA");

    heard.clear();
    touchDown({});
    // Switching off and on again in mid-touch loses the claim: `b` heard the beginning but not the
    // end.
    b->setTouchEnabled(false);
    b->setTouchEnabled(true);
    touchUp({});
    EXPECT_EQ(heard, "baA");
}

TEST_F(TouchTest, AButtonTakesOnlyWhatEndsOnItWhileItIsUsable) {
    Node* holder = root->addChild(Node::create());
    MenuItem* button = addButton(holder);
    // Added last and swallowing, so "pressed" alone shows that the button is asked before it. It
    // also shows which touches the button lets through.
    listen('a', true);
    button->setOpacity(0);
    EXPECT_EQ(tapAt(), "pressed");
    // One point beyond the right edge of the button, which spans 0 to 100.
    EXPECT_EQ(tapAt({101, 50}), "aA");

    heard.clear();
    drag({50, 50}, {300, 50});
    // The button took the touch when it began, so the listener gets nothing even though the finger
    // lifts elsewhere.
    EXPECT_EQ(heard, "");
    button->setEnabled(false);
    EXPECT_EQ(tapAt(), "aA");
    button->setEnabled(true);
    holder->setVisible(false);
    EXPECT_EQ(tapAt(), "aA");
}

TEST_F(TouchTest, ATableTellsRowsFromButtonsAndIgnoresWhatItClipsOff) {
    addTable();
    // The table spans 200 to 550 in height, so row 0 lies at 450 to 550 and row 1 at 350 to 450.
    EXPECT_EQ(tapAt({300, 400}), "row 1");
    EXPECT_EQ(tapAt({50, 400}), "pressed");
    EXPECT_EQ(tapAt({50, 210}), "pressed");
    // Row 3 spans 150 to 250. Its button shows at 210, but at 190 it is below the table's edge and
    // must not answer.
    EXPECT_EQ(tapAt({50, 190}), "");
}

TEST_F(TouchTest, ATableCoastsAfterADragRecyclesItsCellsAndSpringsBack) {
    TableView* table = addTable();
    const float top = table->getContentOffset().y;
    // The view's height less fifty rows of 100 gives -4650, where the first row is at the top.
    EXPECT_EQ(top, 350 - 5000);

    drag({300, 220}, {300, 520});
    const float released = table->getContentOffset().y;
    runSeconds(3);
    EXPECT_GT(table->getContentOffset().y, released + 300);
    EXPECT_EQ(heard, "");
    // A view 350 high touches at most five rows of 100 at a time, however far it has coasted.
    EXPECT_LE(cellsMade, 5);

    scrolls = 0;
    table->setContentOffset({0, 0});
    EXPECT_EQ(scrolls, 1);
    // At offset 0 the lowest 350 points show: rows 49 to 46. Row 45 begins at 400.
    EXPECT_NE(table->cellAtIndex(49), nullptr);
    EXPECT_EQ(table->cellAtIndex(45), nullptr);

    table->reloadData();
    drag({300, 520}, {300, 300});
    // Holds only if the reload went back to the first row; the drag then pulls the content beyond
    // its end.
    EXPECT_LT(table->getContentOffset().y, top);
    runSeconds(1);
    EXPECT_THAT(table->getContentOffset(), IsAt(0, top));
}

TEST_F(TouchTest, TheWheelDragsTheViewUnderThePointerUpToItsEndsThroughItsButtonsOnly) {
    const auto wheel = [](Point at, float down) {
        TouchDispatcher::sharedInstance().wheelScrolled(at, {0, down});
    };
    TableView* table = addTable();
    const float top = table->getContentOffset().y;

    // As a finger drawn 250 points up the rows, and then 100 more on a row's button.
    wheel({300, 400}, 250);
    EXPECT_THAT(table->getContentOffset(), IsAt(0, top + 250));
    // With 250 points gone by, the view shows 250 to 600 counted from the top: rows 2 to 5.
    EXPECT_EQ(table->cellAtIndex(1), nullptr);
    EXPECT_NE(table->cellAtIndex(5), nullptr);
    wheel({50, 400}, 100);
    EXPECT_THAT(table->getContentOffset(), IsAt(0, top + 350));
    // Far more than the 350 points travelled, yet the wheel stops at the end without pulling past
    // it.
    wheel({300, 400}, -1000);
    EXPECT_THAT(table->getContentOffset(), IsAt(0, top));
    EXPECT_EQ(heard, "");

    // Below the table, or over a blocker laid across it, nothing moves.
    scrolls = 0;
    wheel({300, 150}, 100);
    Node* popup = root->addChild(Node::create());
    // The button has to cover (300, 400) to block the wheel; at its usual 100 by 100 it would end
    // far short of it.
    addButton(popup)->setContentSize({640, 1136});
    wheel({300, 400}, 100);
    EXPECT_EQ(scrolls, 0);
    popup->removeFromParent();

    // A wheel that only turns up and down moves a sideways view sideways, down to the right.
    ScrollView* strip = root->addChild(ScrollView::create({400, 100}));
    strip->setPosition(0, 800);
    strip->setDirection(ScrollDirection::Horizontal);
    strip->setContainerSize({1000, 100});
    wheel({200, 850}, 150);
    EXPECT_THAT(strip->getContentOffset(), IsAt(-150, 0));
    wheel({200, 850}, 1000);
    // The end is the view's width less the content's, 400 - 1000 = -600.
    EXPECT_THAT(strip->getContentOffset(), IsAt(-600, 0));
    EXPECT_THAT(table->getContentOffset(), IsAt(0, top));
}

TEST_F(TouchTest, AViewWithoutBounceThatItsContentJustFillsCannotBeThrown) {
    ScrollView* view = root->addChild(ScrollView::create({400, 600}));
    view->setBounceable(false);
    drag({300, 220}, {300, 520});
    // Speed left over from the drag would show in the frames after it.
    runFrames(2);
    EXPECT_EQ(view->getContentOffset(), Point());
}

TEST_F(TouchTest, AnOffsetSetBeforeTheContentsSizeSurvives) {
    const auto view = ScrollView::create({100, 100});
    view->setBounceable(false);
    // The content has no size yet, so holding the offset to its ends here would lose it. Once the
    // width is 900, offsets run from -800 to 0: -250 stays, and -2000 below is held at -800.
    view->setContentOffset({-250, 0});
    view->setContainerSize({900, 100});
    EXPECT_EQ(view->getContentOffset(), Point(-250, 0));
    view->setContentOffset({-2000, 0});
    EXPECT_EQ(view->getContentOffset(), Point(-800, 0));
}

TEST_F(TouchTest, AnEditBoxCountsCharactersMasksAndCanBeDisabled) {
    EditBox* box = root->addChild(EditBox::create({300, 50}));
    box->setPosition(320, 500);
    box->setMaxLength(4);
    // Five characters for a limit of four. The emoji counts as one, though it takes four bytes in
    // UTF-8, and is deleted whole, which leaves three to mask.
    type(box, "小火龍😀多");
    EXPECT_EQ(box->getText(), "小火龍😀");
    box->deleteBackward();
    box->setMasked(true);
    EXPECT_EQ(box->getShownText(), "•••");
    box->setNumeric(true);
    type(box, "1a2");
    EXPECT_EQ(box->getText(), "12");

    // A tap elsewhere takes the focus away first, so the last check shows that the disabled box
    // did not take it.
    tap(Point(10, 10));
    EXPECT_EQ(EditBox::focused(), nullptr);
    box->setEnabled(false);
    tap(box);
    EXPECT_EQ(EditBox::focused(), nullptr);
}

}  // namespace
}  // namespace emberlyn
