#pragma once

#include "net/records/QuestRecords.h"
#include "screens/quest/QuestListScreen.h"

namespace emberlyn {

struct GetQuestMissionList;

/// The missions of one area. An open one leads to its tasks, and a locked one can be bought.
class QuestList final : public QuestListScreen {
public:
    /// The area becomes the chosen one only when its list really opens.
    static void replaceSceneIfAPISuccess(BaseUI* leaving, int areaId);
    static void clearCache(int areaId);

    /// For the chosen area.
    static Ref<Scene> scene(const GetQuestMissionList& answer) {
        return sceneOf<QuestList>(answer);
    }
    bool init(const GetQuestMissionList& answer);

    void didDismissWithButtonIndex(Node* popup, Node* button) override;

private:
    enum Popup { kBuyPopup = 0 };

    void addNextAreaButton(int areaId);
    int numberOfCellsInTableView(TableView*) override { return static_cast<int>(missions_.size()); }
    void fillCell(TableView*, TableViewCell* cell, int index) override;
    static void addPrice(Node* cell, int price);
    void onRowTouched(int index) override;
    void offerToBuy(const QuestMission& mission);
    void onAPIPurchaseMissionResponse(const JSONRequestData& request, const std::string& error,
                                      const std::string& body);

    std::vector<QuestMission> missions_;
    int areaId_ = 0;
};

}  // namespace emberlyn
