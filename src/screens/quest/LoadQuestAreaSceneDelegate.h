#pragma once

namespace emberlyn {

class LoadQuestAreaScene;

/// Whoever adds the layer that loads the quest map.
class LoadQuestAreaSceneDelegate {
public:
    virtual ~LoadQuestAreaSceneDelegate() = default;
    virtual void loadQuestAreaSceneDidGetAreaData(LoadQuestAreaScene*) {}
};

}  // namespace emberlyn
