/*
 * Tries the menu lessons on a small screen that writes down the name of whatever is pressed. The
 * tests start a lesson on it, tap fixed places through the real touch dispatch and compare the
 * list of names, so a blocked tap shows up as a missing entry. A last test needs no such screen
 * and measures whether the lesson messages fit above their button.
 */
#include "tutorial/MenuLesson.h"

#include "engine/widgets/Label.h"
#include "engine/widgets/TableView.h"
#include "support/StageTest.h"
#include "tutorial/TutorialAlertPopup.h"
#include "ui/BaseUI.h"
#include "ui/ShadowLabelTTF.h"
#include "ui/Toolkit.h"
#include "ui/lists/ScrollViewMenu.h"

namespace emberlyn {
namespace {

using testing::ElementsAre;

/// A sliding list with a button in each row, under a title bar, beside a button on a panel.
class Classroom final : public BaseUI, public TableViewDataSource {
public:
    bool init(int rowCount) {
        initMenuScreen();
        rows_ = rowCount;
        table = slideFromBottom(addChild(TableView::create(this, {640, 600})));
        Node* panel = slideFromRight(placeAt(this, Node::create(), {300, 700}));
        // At half size, the button's place of (200, 100) in the panel becomes (400, 750) on the
        // stage. A lesson that overlooked the scale would look for it at (500, 800).
        panel->setScale(0.5f);
        button = placeButtonAt(panel, goldButton(style::kShortButton, "Go", 0, note("button")),
                               {200, 100});
        titleBar = addTitleBar("Title", note("back"));
        return true;
    }

    // The callback keeps a plain pointer to this screen, so the screen has to outlive whatever
    // holds the callback.
    MenuCallback note(const std::string& what) {
        return [this, what](MenuItem*) { pressed.push_back(what); };
    }
    int numberOfCellsInTableView(TableView*) override { return rows_; }
    Size cellSizeForTable(TableView*) override { return {640, 136}; }
    Ref<TableViewCell> tableCellAtIndex(TableView* view, int index) override {
        const auto cell = TableViewCell::create();
        Node* tile = placeAt(cell, Node::create(), {20, 10});
        // This node, not the button inside it, is what the "tile 1" lesson points at, so it needs
        // a size of its own.
        tile->setContentSize({100, 100});
        place(tile->addChild(ScrollViewMenu::create(view)),
              MenuItem::create({100, 100}, note("tile " + iToS(index))), 0, 0, anchor::kBottomLeft);
        return cell;
    }

    TableView* table = nullptr;
    MenuItem* button = nullptr;
    Node* titleBar = nullptr;
    std::vector<std::string> pressed;

private:
    int rows_ = 0;
};

class MenuLessonTest : public StageTest {
protected:
    /// Taps the back button, the panel's button and the first two tiles.
    std::vector<std::string> tapEverything(const Ref<Classroom>& room) {
        show(room);
        runSeconds(0.5);
        // The list is 600 high with rows of 136, so row 0 covers y from 464 to 600. Its tile
        // begins 10 above the row's lower edge and is 100 high, which puts the centre at 524; the
        // next one is 136 lower, at 388. These numbers must follow any change to the layout in
        // init.
        for (Point point : {Point(40, 936), Point(400, 750), Point(70, 524), Point(70, 388)}) {
            tap(point);
        }
        return room->pressed;
    }
};

TEST_F(MenuLessonTest, OnlyTheTargetCanBeTouchedWhereItStood) {
    using Start = std::function<bool(MenuLesson, Classroom*)>;
    const std::pair<std::string, Start> lessons[] = {
        {"button", [](auto lesson, auto* room) { return lesson.pointAtButton(room->button, {}); }},
        {"back", [](auto lesson, auto* room) { return lesson.pointAtBackButton(room->titleBar); }},
        {"row", [](auto lesson,
                   auto* room) { return lesson.pointAtRow(room->table, 1, 2, room->note("row")); }},
        {"tile 1",
         [](auto lesson, auto* room) {
             return lesson.pointAtNode(room->table->cellAtIndex(1)->getFirstChild());
         }},
    };
    for (const auto& [target, start] : lessons) {
        const auto room = createNode<Classroom>(9);
        // The lesson starts before the room is on stage, and the MenuLesson is gone after this
        // statement. The finger and the blocking must last without it and fit the places where
        // things stand half a second later.
        EXPECT_TRUE(start(MenuLesson(room), room)) << target;
        // For "row" the name comes from the callback handed to the lesson, so the tile's own "tile
        // 1" must stay out of the list.
        EXPECT_THAT(tapEverything(room), ElementsAre(target));
        EXPECT_TRUE(findPicture("tutorial_finger.png")) << target;
    }
}

TEST_F(MenuLessonTest, ATargetOutOfReachBlocksNothing) {
    const auto room = createNode<Classroom>(9);
    MenuLesson lesson(room);
    EXPECT_FALSE(lesson.pointAtButton(nullptr, {}));
    // Row 8 has its top at 600 - 8 * 136 = -488, far below the list's lower edge.
    EXPECT_FALSE(lesson.pointAtRow(room->table, 8, 2, {})) << "scrolled out of sight";
    EXPECT_FALSE(lesson.pointAtRow(createNode<Classroom>(0)->table, 0, 2, {})) << "an empty list";
    room->button->setEnabled(false);
    EXPECT_FALSE(lesson.pointAtButton(room->button, {}));
    room->button->setEnabled(true);
    EXPECT_FALSE(lesson.pointAtNode(placeAt(room, Node::create(), {900, 500})));

    // A refused lesson that still left a blocker behind would swallow at least one of these four
    // taps.
    EXPECT_THAT(tapEverything(room), ElementsAre("back", "button", "tile 0", "tile 1"));
}

TEST_F(MenuLessonTest, TheMessageComesBeforeTheTarget) {
    const auto room = createNode<Classroom>(9);
    MenuLesson lesson(room, MenuLesson::Mask::Dark);
    // The target is set before the message on purpose: the message must still come first and hold
    // back every tap, the target's included, until it is closed with OK.
    lesson.pointAtButton(room->button, {0.5, 0.5});
    lesson.say("Tutorial_3_Monster_Team_Edit");
    EXPECT_THAT(tapEverything(room), ElementsAre());
    screenshot("lesson_message");

    press(getStringWithKey("OK"));
    press("Go");
    EXPECT_FALSE(find<TutorialAlertPopup>());
    EXPECT_THAT(room->pressed, ElementsAre("button"));
}

TEST_F(MenuLessonTest, EachMessageEndsAboveItsButton) {
    for (const char* key :
         {"Tutorial_0_Draw_Gem_Before", "Tutorial_0_Draw_Gem_After", "Tutorial_0_End",
          "Tutorial_1_Start_Game", "Tutorial_1_Select_Friend", "Tutorial_2_Level_Up",
          "Tutorial_2_Get_Gem", "Tutorial_3_To_Camp", "Tutorial_3_Monster_Team_Edit",
          "Tutorial_4_To_Mix", "Tutorial_4_Before_Mix", "Tutorial_4_Mix_Same_Element",
          "Tutorial_4_After_Mix"}) {
        const std::string text = getStringWithKey(key);
        const auto popup = TutorialAlertPopup::create(nullptr, 568, text);
        const Label* label = findAll<ShadowLabelTTF>(popup).front()->textLabel();
        // The size of 30 and the width must match the popup's own label, or the text would wrap
        // differently and the measured height would mean nothing.
        const float height = Label::create(text, "", 30, {label->getWidth(), 0})->getHeight();
        EXPECT_GE(label->getWorldBoundingBox().maxY() - height,
                  find<MenuItem>(popup)->getWorldBoundingBox().maxY())
            << key;
    }
}

}  // namespace
}  // namespace emberlyn
