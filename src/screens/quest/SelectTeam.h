#pragma once

#include "ui/BaseUI.h"

namespace emberlyn {

class PageScrollLayer;
struct PlayerMonster;
struct StartQuest;

/// The last screen before a battle: the player's teams as pages, each with the chosen helper, and
/// the button that starts the chosen task with the team on show.
class SelectTeam final : public BaseUI {
public:
    static Ref<Scene> scene() { return sceneOf<SelectTeam>(); }
    bool init();

private:
    void addTeamPages();
    void addTeamPage(int page);
    void addMember(Node* banner, const PlayerMonster& member, double x);
    void addHelper(Node* banner);
    /// Gives the icon a menu through which the pages can still be swiped.
    void addIconButton(Node* banner, const Ref<CustomMenuItemSprite>& icon, double x);
    void addQuestBanner();
    MenuItem* addStartButton();

    bool canStart() const;
    void onEditTeamPressed();
    void onStartPressed();
    void onAPIStartQuestResponse(const JSONRequestData& request, const std::string& error,
                                 const std::string& body);
    void startBattle(const StartQuest& answer);

    PageScrollLayer* pages_ = nullptr;
    /// For each team, whether it meets the mission's conditions.
    std::vector<bool> isTeamAllowed_;
};

}  // namespace emberlyn
