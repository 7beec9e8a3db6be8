#pragma once

#include "screens/home/MainPage.h"
#include "screens/quest/QuestList.h"
#include "screens/quest/QuestMap.h"
#include "screens/quest/SelectFriend.h"
#include "screens/quest/SelectTeam.h"
#include "screens/quest/SubQuestList.h"
#include "support/GameTest.h"
#include "ui/BasePopup.h"

namespace emberlyn {

/// Walks the quest road with the finger.
class QuestRoadTest : public GameTest {
public:
    static constexpr char kForest[] = "btn_area_endlessforest_tc.png";

    /// An empty screen to leave from.
    BaseUI* blankScreen() { return show(createNode<BaseUI>()); }

    QuestList* openArea(int areaId) {
        QuestList::replaceSceneIfAPISuccess(blankScreen(), areaId);
        return arriveAt<QuestList>();
    }

    void tapRow(int row, double hold = 0) {
        tap(find<ListScreen>()->table()->cellAtIndex(row), hold);
    }
    void pressBack() { tap({50, 936}); }

    void waitForPopupsToClose() {
        waitUntil("no popup", [this] { return !find<BasePopup>(); });
    }

    /// From the mission list to the helpers of that mission's first task.
    SelectFriend* goToHelpers(int missionRow = 0) {
        tapRow(missionRow);
        arriveAt<SubQuestList>();
        tapRow(0);
        return arriveAt<SelectFriend>();
    }

    SelectTeam* chooseHelper(int row = 0) {
        tapRow(row);
        pressKey("Select_Friend");
        return arriveAt<SelectTeam>();
    }
};

}  // namespace emberlyn
