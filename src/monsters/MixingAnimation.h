#pragma once

#include <vector>

#include "net/records/MonsterRecords.h"
#include "ui/BaseUI.h"

namespace emberlyn {

class GrowthPanel;

/// The show after a mix: the target absorbs the materials, a banner gives the grade, and experience
/// and skill count up from their old values. It changes nothing, and ends on the mixing screen.
class MixingAnimation final : public BaseUI {
public:
    /// `materialKinds` has one entry a slot, with 0 for an empty one.
    static Ref<Scene> scene(int targetId, const std::vector<int>& materialKinds, int grade,
                            int oldExp, int oldCoolDown) {
        return sceneOf<MixingAnimation>(targetId, materialKinds, grade, oldExp, oldCoolDown);
    }
    bool init(int targetId, const std::vector<int>& materialKinds, int grade, int oldExp,
              int oldCoolDown);

private:
    Node* addSlotIcon(int monsterId, int slot);
    MenuItem* addHiddenButton(Tag tag, MenuCallback callback);

    void playAbsorption(const std::vector<int>& materialKinds, int grade);
    void absorbMaterial(Node* icon, int order, int count);
    void onPlaySuccessAnimation(int grade);
    void addGradeWord(int grade);
    void onPlayAddExpAnimation();
    void playLevelUp();
    void onUpdateExpByAnimation();
    void updateExp(int exp);
    void onPlaySkillLvUpAnimation();

    void skipGrowth();
    void leave();

    Point center() const { return getContentSize().at(0.5, 0.5); }
    void addRings(Node* parent, float delay, float interval);

    /// As it is after the mix.
    PlayerMonster target_;
    int oldExp_ = 0;
    int shownCoolDown_ = 0;
    GrowthPanel* panel_ = nullptr;
    /// Holds what a skip takes away.
    Node* effects_ = nullptr;
    MenuItem* skipButton_ = nullptr;
    MenuItem* leaveButton_ = nullptr;
};

}  // namespace emberlyn
