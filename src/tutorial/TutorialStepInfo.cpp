/*
 * Builds the scripts of the five tutorial battles as plain data. Boards and refills are written as
 * letters, which orbs turns into attributes, and path derives from one traced sequence the points
 * to block, the orbs to deal and the board to restore. Each lesson function lists its steps in
 * playing order, and tutorialSteps picks the list by battle number. Because the refills are fixed,
 * the board after each path is known, so a changed refill or path must be matched in the board of
 * the next path step.
 */
#include "tutorial/TutorialStepInfo.h"

#include <algorithm>
#include <string_view>

#include "battle/board/GridPoint.h"

namespace emberlyn {
namespace {

using Steps = std::vector<TutorialStepInfo>;

// Orbs are written as letters: Fire, Water, Grass (wood), Light, Dark, Heart. A board is its five
// rows from the top.
constexpr std::string_view kFirstBoard = "FHHFW HWFG FGGWF HGFG WFHWH";
// Differs from kFirstBoard only at ids 1 and 5, W instead of H. Ids run along the rows from the
// top: 0 to 4, 5 to 8, 9 to 13, 14 to 17, 18 to 22.
constexpr std::string_view kSecondBoard = "FWHFW WWFG FGGWF HGFG WFHWH";
constexpr std::string_view kComboBoard = "FHHWW HWWG FGGFF FGGG WFFFH";
constexpr std::string_view kThirdBoard = "FLLFW LWFL FGGWW HGLG WFHWH";
// kThirdBoard after its path has been traced: only id 8 has changed, from L to G.
constexpr std::string_view kCrossingBoard = "FLLFW LWFG FGGWW HGLG WFHWH";

// The x of 320 is half the stage's width. A message is placed away from what it highlights: while
// the orbs are lit, from y 3 to 509, the text stands at 725.
constexpr Point kOverBoard{320, 330};
constexpr Point kOverTeam{320, 725};
constexpr Point kOverEnemies{320, 890};

// A letter's position in the table is cast to its Attribute, so "FG" gives the values 1 and 3. The
// table must follow the order of the enumeration; the space only fills position 0, as spaces
// between rows are skipped.
std::vector<Attribute> orbs(std::string_view letters) {
    constexpr std::string_view kByAttribute = " FWGLDH";
    std::vector<Attribute> result;
    for (const char letter : letters) {
        if (letter != ' ') result.push_back(static_cast<Attribute>(kByAttribute.find(letter)));
    }
    return result;
}

// The ids come out in rising order. With {3, 7} open, 0, 1, 2, 4 and so on are blocked; an empty
// list yields the whole board.
std::vector<int> allPointsBut(const std::vector<int>& open) {
    std::vector<int> ids;
    for (int id = 0; id < kGridPointCount; ++id) {
        if (std::ranges::count(open, id) == 0) ids.push_back(id);
    }
    return ids;
}

// Pairs by position: {1, 5} with "HH" deals H at both points. There must be a letter for each id,
// since at() throws when they run out; surplus letters are ignored.
std::vector<RegenAttribute> dealing(const std::vector<int>& ids, std::string_view letters) {
    const std::vector<Attribute> attributes = orbs(letters);
    std::vector<RegenAttribute> result;
    for (size_t i = 0; i < ids.size(); ++i) result.push_back({ids[i], attributes.at(i)});
    return result;
}

TutorialStepInfo message(const char* key, Point position = {}, std::optional<Rect> highLight = {}) {
    return {.alertMessage = key, .alertPosition = position, .highLight = highLight};
}

/// `refill` holds the orb that takes the place of each traced one, in the order of tracing.
TutorialStepInfo path(int picture, std::string_view board, const std::vector<int>& sequence,
                      std::string_view refill) {
    return {.pathImage = "tutorial_path" + std::to_string(picture) + ".png",
            .touchedIDSequence = sequence,
            .blockedTilesIDs = allPointsBut(sequence),
            .regenAttributes = dealing(sequence, refill),
            .wrongPathRestoreAttributes = orbs(board)};
}

TutorialStepInfo freeTurn() {
    return {};
}

// clang-format off
Steps basicsLesson() {
    // One board serves all three paths because each refill puts back the orbs just traced: ids 6,
    // 12 and 21 hold W and receive "WWW".
    return {
        message("Lesson_Screen",      kOverBoard),
        message("Lesson_Orbs",        kOverTeam,    Rect(3, 3, 634, 506)),
        message("Lesson_Health",      kOverBoard,   Rect(3, 507, 634, 55)),
        message("Lesson_Team",        kOverBoard,   Rect(3, 560, 634, 119)),
        message("Lesson_Coins",       kOverEnemies, Rect(105, 1080, 160, 52)),
        message("Lesson_Enemy",       kOverBoard,   Rect(220, 700, 200, 200)),
        message("Lesson_Link_Fire"),
        path(1, kFirstBoard, {3, 7}, "FF"),
        message("Lesson_Link_Water"),
        path(2, kFirstBoard, {6, 12, 21}, "WWW"),
        message("Lesson_Boss"),
        path(3, kFirstBoard, {16, 7, 3, 8, 17, 21, 12}, "FFFGGWW"),
    };
}

// Tracing ids 1 and 5 on kSecondBoard turns both W into H, which gives kFirstBoard for the second
// path. The step without a path then deals all of kComboBoard. The long path needs exactly 19
// refill letters for its 19 ids and leaves only 0, 8, 18 and 22 blocked.
Steps healingAndComboLesson() {
    return {
        message("Lesson_Cool_Down",   kOverBoard,   Rect(272, 837, 100, 50)),
        path(4, kSecondBoard, {1, 5}, "HH"),
        message("Lesson_Damage",      kOverBoard,   Rect(3, 507, 634, 55)),
        message("Lesson_Heal"),
        path(4, kFirstBoard, {1, 5}, "HH"),
        message("Lesson_Strike_Back"),
        {.regenAttributes = dealing(allPointsBut({}), kComboBoard)},
        message("Lesson_Combo"),
        path(6, kComboBoard, {4, 3, 7, 6, 2, 1, 5, 9, 14, 19, 20, 21, 17, 16, 15, 10, 11, 12, 13},
             "FGFGGWFWFGGHGFGWWWF"),
        message("Lesson_Combo_Done"),
        freeTurn(),
    };
}

// The picture of path 8 is already up while its message is read and is kept for the tracing step,
// so both steps must name the same picture.
Steps crossingLesson() {
    return {
        message("Lesson_Attack_All"),
        {.alertMessage = "Lesson_Try_Attack_All", .alertPosition = kOverEnemies,
         .pathImage = "tutorial_path8.png", .keepPathImageForNextStep = true},
        path(8, kThirdBoard, {8, 2, 1, 5}, "GLLL"),
        message("Lesson_No_Crossing"),
        path(9, kCrossingBoard, {11, 10, 15, 6}, "GGGW"),
        message("Lesson_Wait_To_Cross"),
        path(10, kCrossingBoard, {13, 12, 17, 8}, "WWGG"),
        message("Lesson_Crossing_Done"),
        freeTurn(),
    };
}

Steps elementsLesson() {
    return {
        message("Lesson_Elements",    {},           Rect(11, 960, 80, 99)),
        {.alertMessage = "Lesson_Weakness", .alertPosition = {320, 510},
         .highLight = Rect(170, 700, 295, 355), .showElementRelationGraph = true},
        freeTurn(),
    };
}

// The first finger step blocks every point, so no orb can be traced in it; the second blocks none.
Steps skillLesson() {
    return {
        message("Lesson_Skill"),
        {.handPointer = Point(98, 550), .blockedTilesIDs = allPointsBut({})},
        {.handPointer = Point(420, 50)},
        message("Lesson_Skill_Done"),
        freeTurn(),
    };
}
// clang-format on

}  // namespace

std::vector<TutorialStepInfo> tutorialSteps(int type) {
    switch (type) {
        case 1: return basicsLesson();
        case 2: return healingAndComboLesson();
        case 3: return crossingLesson();
        case 4: return elementsLesson();
        case 5: return skillLesson();
        default: return {};
    }
}

// Each board given here must be the one that the battle's first path step restores, or a wrong
// path would bring back other orbs than the player started with.
std::vector<Attribute> tutorialStartBoard(int type) {
    switch (type) {
        case 1: return orbs(kFirstBoard);
        case 2: return orbs(kSecondBoard);
        case 3: return orbs(kThirdBoard);
        default: return {};
    }
}

}  // namespace emberlyn
