#pragma once

#include "net/records/QuestRecords.h"
#include "screens/quest/QuestListScreen.h"

namespace emberlyn {

struct GetQuestTaskList;

/// The tasks of the chosen mission. One that the player has the stamina for leads to the helpers;
/// for any other within the player's maximum, a refill is offered.
class SubQuestList final : public QuestListScreen {
public:
    static void replaceSceneIfAPISuccess(BaseUI* leaving);
    static void clearCache(int missionId);

    static Ref<Scene> scene(const GetQuestTaskList& answer) {
        return sceneOf<SubQuestList>(answer);
    }
    bool init(const GetQuestTaskList& answer);

    void didDismissWithButtonIndex(Node* popup, Node* button) override;

private:
    enum Popup { kRefillOffer = 0, kRefillNotice = 1 };

    int numberOfCellsInTableView(TableView*) override { return static_cast<int>(tasks_.size()); }
    void fillCell(TableView*, TableViewCell* cell, int index) override;
    void onRowTouched(int index) override;
    void onAPIRecoverMaxSpResponse(const JSONRequestData& request, const std::string& error,
                                   const std::string& body);
    void updateTableBySPTimerWithDelay();
    void updateTableBySPTimer();

    std::vector<QuestTask> tasks_;
};

}  // namespace emberlyn
