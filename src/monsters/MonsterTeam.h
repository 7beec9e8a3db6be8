#pragma once

#include <optional>
#include <string>

#include "net/records/MonsterRecords.h"
#include "ui/BaseUI.h"

namespace emberlyn {

class PageScrollLayer;
class StatusBarShade;

/// Edits the player's teams, one to a page. It works on a copy, which travels through the slot
/// pickers and is sent to the server on leaving. A team over the cost cap cannot be left.
class MonsterTeam final : public BaseUI {
public:
    /// `check` is for arriving from elsewhere than a slot picker: the screen then opens on a team
    /// that is over the cap, if there is one, and says so.
    static Ref<Scene> scene(bool check, int currentTeamIndex, const Teams& teams) {
        return sceneOf<MonsterTeam>(check, currentTeamIndex, teams);
    }
    bool init(bool check, int currentTeamIndex, const Teams& teams);

    /// Null for a slot that the team does not have.
    MenuItem* slotButton(int team, int slot) const;

private:
    void addPage(int team, float top);
    MenuItem* addSlot(Node* banner, int team, int slot);
    void startLesson(Node* titleBar);

    void onSlotPressed(int team, int slot, const MenuItem* button);
    void refuseOverCostTeam();
    void onBack();
    void onAPISetPlayerMonsterTeamResponse(const JSONRequestData& request, const std::string& error,
                                           const std::string& body);
    void leave();

    Teams teams_;
    std::optional<int> firstOverCostTeam_;
    /// The page that the request under way names as the current team.
    int sentPage_ = 0;
    std::vector<std::vector<MenuItem*>> slotButtons_;
    PageScrollLayer* pager_ = nullptr;
    StatusBarShade* shade_ = nullptr;
};

}  // namespace emberlyn
