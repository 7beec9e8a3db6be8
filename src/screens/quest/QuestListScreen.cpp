/*
 * Gives the quest lists their common base: the table, the tutorial's pointer at the first row, the
 * path from a touch to `onRowTouched`, and the pieces that a row is drawn from. A derived screen
 * calls `initList` first, since `teachFirstRow` needs the table.
 */
#include "screens/quest/QuestListScreen.h"

#include "data/UserGameData.h"
#include "screens/quest/QuestStyle.h"
#include "tutorial/MenuLesson.h"
#include "ui/Toolkit.h"

namespace emberlyn {
namespace {

constexpr Size kLine{600, 50};

bool isTutorialOn() {
    return UserGameData::sharedInstance().tutorialStep > 0;
}

}  // namespace

// The tutorial's reset writes through the reference, so the place remembered by the caller is lost
// too.
bool QuestListScreen::initList(ScrollMemory& memory) {
    if (!initMenuScreen(quest_style::kBackground, quest_style::kMusic)) return false;
    // The lesson's row must be in sight.
    if (isTutorialOn()) memory = {};
    addTable(memory);
    return true;
}

bool QuestListScreen::teachFirstRow() {
    // The lesson calls `onRowTouched` itself, so row 0 acts just as it does when touched.
    return isTutorialOn() &&
           MenuLesson(this).pointAtRow(table(), 0, kNoTag, [this](MenuItem*) { onRowTouched(0); });
}

void QuestListScreen::tableCellTouched(TableView* list, TableViewCell* cell) {
    const int index = cell->getIndex();
    // `onRowTouched` may index its list unchecked, as `QuestList` does, so a stale index has to
    // stop here.
    if (index >= 0 && index < numberOfCellsInTableView(list)) onRowTouched(index);
}

void QuestListScreen::addRowBackground(Node* cell, Color tint) {
    placePicture(cell, "cell_quest_gray.png")->setColor(tint);
}

void QuestListScreen::addRowHeading(Node* cell, const std::string& title, bool cleared) {
    place(cell, paragraphLabel(title, 32, kLine, HAlign::Left, VAlign::Center), 0.5, 0.75);
    Sprite* mark = placePicture(cell, cleared ? "word_cleared.png" : "badge_new_quest.png", 0.98,
                                0.95, anchor::kTopRight);
    if (!cleared) mark->runAction(AnimationHelper::createBrighteningForever(0, 255, 0.5f));
}

void QuestListScreen::addRowDetail(Node* cell, const std::string& text, HAlign side, Color color) {
    // Left and right details share one box, so two calls with opposite sides fill a single line.
    place(cell, paragraphLabel(text, 28, kLine, side, VAlign::Center), 0.5, 0.33)
        ->setTextColor(color);
}

void QuestListScreen::markUnaffordable(ShadowLabelTTF* amount) {
    amount->setTextColor(quest_style::kRed);
    amount->runTextAction(AnimationHelper::createBrighteningForever(127, 255, 1));
}

}  // namespace emberlyn
