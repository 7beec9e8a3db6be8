#pragma once

#include "engine/widgets/ScrollView.h"
#include "ui/BaseUI.h"

namespace emberlyn {

class LoadQuestAreaScene;
struct GetQuestAreaList;

/// The first screen of the quest road: a map that scrolls sideways, with a button for each area.
class QuestMap final : public BaseUI, public ScrollViewDelegate {
public:
    /// The way in from a menu screen, which stays when the areas cannot be fetched.
    static void replaceSceneIfAPISuccess(BaseUI* leaving);
    /// The way in after a battle, which falls back on the home page.
    static void leaveGamePlayReplaceSceneIfAPISuccess(LoadQuestAreaScene* loader);

    static Ref<Scene> scene(const GetQuestAreaList& answer) { return sceneOf<QuestMap>(answer); }
    bool init(const GetQuestAreaList& answer);

private:
    static void onStaticAPILeaveGameGetQuestAreaListResponse(Node* target, const JSONRequestData&,
                                                             const std::string& error,
                                                             const std::string& body);
    ScrollView* addMap();
    /// Each button's tag is its area id.
    Menu* addAreaButtons(ScrollView* map, const GetQuestAreaList& answer);
    void onMapButtonPressed(Node* button);
    void scrollViewDidScroll(ScrollView* map) override;
};

}  // namespace emberlyn
