#pragma once

#include "screens/quest/LoadQuestAreaSceneDelegate.h"
#include "ui/BaseUI.h"

namespace emberlyn {

/// The loading layer between a battle and the quest map. It is at work as soon as it is made, and
/// replaces the running scene by itself.
class LoadQuestAreaScene final : public BaseUI {
public:
    /// The delegate is told nothing: the layer needs no help to leave.
    static Ref<LoadQuestAreaScene> create(LoadQuestAreaSceneDelegate*) {
        return createNode<LoadQuestAreaScene>();
    }
    bool init();

    /// Swaps the loading picture for a plain colour.
    void removeBg();
};

}  // namespace emberlyn
