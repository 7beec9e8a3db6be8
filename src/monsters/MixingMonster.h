#pragma once

#include <vector>

#include "ui/BaseUI.h"

namespace emberlyn {

/// Powers a monster up by feeding it others.
// TODO: build the screen; so far it only gives the monster lists somewhere to go.
class MixingMonster final : public BaseUI {
public:
    static Ref<Scene> scene(int targetId, const std::vector<int>& materialIds) {
        return sceneOf<MixingMonster>(targetId, materialIds);
    }
    bool init(int targetId, const std::vector<int>& materialIds) {
        targetId_ = targetId;
        materialIds_ = materialIds;
        return BaseUI::init();
    }

    int targetId() const { return targetId_; }
    const std::vector<int>& materialIds() const { return materialIds_; }

private:
    int targetId_ = 0;
    std::vector<int> materialIds_;
};

}  // namespace emberlyn
