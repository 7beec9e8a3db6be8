#pragma once

#include "net/records/FriendRecords.h"
#include "screens/quest/QuestListScreen.h"

namespace emberlyn {

struct GetQuestHelperList;

/// The friends and strangers who offer their leader as the helper for the chosen task. Those whose
/// monster breaks the mission's conditions are marked and cannot be chosen.
class SelectFriend final : public QuestListScreen {
public:
    /// One cache serves all tasks.
    static void replaceSceneIfAPISuccess(BaseUI* leaving);
    static void clearCache();

    static Ref<Scene> scene(const GetQuestHelperList& answer) {
        return sceneOf<SelectFriend>(answer);
    }
    bool init(const GetQuestHelperList& answer);

    void didDismissWithButtonIndex(Node* popup, Node* button) override;

    /// In the order shown.
    const std::vector<QuestHelper>& helpers() const { return helpers_; }

private:
    enum Popup { kSortMenu = 0, kHelperCard = 1 };

    int numberOfCellsInTableView(TableView*) override { return static_cast<int>(helpers_.size()); }
    void fillCell(TableView* list, TableViewCell* cell, int index) override;
    void addLeaderIcon(TableView* list, Node* cell, const MonsterInfo& leader);
    void onRowTouched(int index) override;
    void onSortButtonPressed(Node* button);
    void changeSort(GetQuestHelperListSort condition);
    void sortHelpers();

    std::vector<QuestHelper> helpers_;
    QuestHelper touchedHelper_;
    ShadowLabelTTF* sortLabel_ = nullptr;
};

}  // namespace emberlyn
