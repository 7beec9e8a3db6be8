#pragma once

#include <vector>

#include "monsters/GrowthScreen.h"

namespace emberlyn {

class GrowthPanel;

/// Powers a monster up by feeding it up to five others. Every change of the materials builds a new
/// screen.
class MixingMonster final : public GrowthScreen {
public:
    /// The ids are player monster ids, with 0 for an empty slot.
    static Ref<Scene> scene(int targetId, const std::vector<int>& materialIds) {
        return sceneOf<MixingMonster>(targetId, materialIds);
    }
    bool init(int targetId, const std::vector<int>& materialIds);

    int targetId() const { return target_.player_monster_id; }
    const std::vector<int>& materialIds() const { return materialIds_; }

    void didDismissWithButtonIndex(Node* popup, Node* button) override;

private:
    void takeMaterials(const std::vector<int>& materialIds);
    int materialCount() const;
    int cost() const;
    int givenExp() const;

    /// Returns the first slot's button.
    MenuItem* addPanel();
    MenuItem* addSlot(GrowthPanel* panel, int slot);
    void startLesson(Node* titleBar, MenuItem* firstSlot, MenuItem* mixButton);

    void onSlotPressed(int slot, const Node* button);
    void onMixPressed();
    void sendMix();
    void onAPIMixMonsterResponse(const JSONRequestData& request, const std::string& error,
                                 const std::string& body);

    /// As it is before the mix.
    PlayerMonster target_;
    std::vector<int> materialIds_;
    /// For the show, by which time the materials are gone.
    std::vector<int> materialKinds_;
};

}  // namespace emberlyn
