#pragma once

#include "screens/quest/LoadQuestAreaSceneDelegate.h"
#include "ui/BaseUI.h"

namespace emberlyn {

/// The loading layer between a battle and the quest map.
// TODO: fetch the areas and open the map; so far it only gives the battle somewhere to go.
class LoadQuestAreaScene final : public BaseUI {
public:
    static Ref<LoadQuestAreaScene> create(LoadQuestAreaSceneDelegate*) {
        return createNode<LoadQuestAreaScene>();
    }
};

}  // namespace emberlyn
