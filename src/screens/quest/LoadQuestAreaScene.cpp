/*
 * Shows the quest background and, still inside `init`, asks `QuestMap` to replace it.
 */
#include "screens/quest/LoadQuestAreaScene.h"

#include "engine/scene/Sprite.h"
#include "screens/quest/QuestMap.h"
#include "screens/quest/QuestStyle.h"

namespace emberlyn {

bool LoadQuestAreaScene::init() {
    if (!BaseUI::init(quest_style::kBackground)) return false;
    QuestMap::leaveGamePlayReplaceSceneIfAPISuccess(this);
    return true;
}

void LoadQuestAreaScene::removeBg() {
    // The member is emptied too, so a second call finds no sprite to remove.
    if (bgSprite) std::exchange(bgSprite, nullptr)->removeFromParent();
    addChild(LayerColor::create({72, 64, 51, 255}, getContentSize()), -1);
}

}  // namespace emberlyn
