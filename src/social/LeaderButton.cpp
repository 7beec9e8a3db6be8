/*
 * Builds the monster icons used for leaders and lays marks over them. leaderButton looks up what
 * the leader's record does not supply and passes it to monsterButton, while the mark functions add
 * to an icon that already exists.
 */
#include "social/LeaderButton.h"

#include "content/MonsterImageManager.h"
#include "data/MonsterMasterList.h"
#include "monsters/MonsterDetailPopup.h"
#include "ui/Toolkit.h"
#include "ui/UIConstant.h"

namespace emberlyn {

Ref<CustomMenuItemSprite> monsterButton(int monsterId, int element, int level, int maxLevel,
                                        MenuCallback callback) {
    auto button = CustomMenuItemSprite::create(
        MonsterImageManager::getMonsterIconAndFrame(monsterId, element), std::move(callback));
    // The badge takes -1 as its sign for "max". With a limit of 50, level 49 is passed on as 49,
    // and level 50 or above as -1.
    place(button, NodeHelper::createLvNode(level < maxLevel ? level : -1), 0.5, 0.17);
    return button;
}

Ref<CustomMenuItemSprite> leaderButton(const MonsterInfo& leader, MenuCallback callback) {
    // The limit belongs to the kind of monster, so it comes from the master list by monster id.
    const int maxLevel =
        MonsterMasterList::sharedList().getMonsterInfoWithID(leader.monster_id).max_lvl;
    return monsterButton(leader.monster_id, leader.element_main_id, leader.lvl, maxLevel,
                         std::move(callback));
}

void markFaction(Node* icon, const MonsterInfo& leader) {
    auto* badge = place(icon, UIConstant::getFactionById(leader.faction_main_id), 0.25, 0.75);
    // There is no badge to scale when the leader has no faction.
    if (badge) badge->setScale(0.65f);
}

void markBarred(Node* icon) {
    placePicture(icon, "monsterIcon_red.png")
        ->runAction(AnimationHelper::createBrighteningForever(127, 255, 0.5f));
}

// The owner both displays the card and is handed to it on creation.
void showLeaderCard(BaseLayer* owner, const MonsterInfo& leader) {
    owner->showPopup(MonsterDetailPopup::createForOther(owner, leader));
}

}  // namespace emberlyn
