/*
 * Opens the mixing screen, with no materials chosen yet, for a tapped monster that can be a
 * target, and shows the card of any other. Once the grid is built, the lesson may point at a
 * monster in it.
 */
#include "monsters/SelectMixTarget.h"

#include "data/UserGameData.h"
#include "monsters/MixingMonster.h"
#include "monsters/MonsterRules.h"
#include "tutorial/MenuLesson.h"

namespace emberlyn {

bool SelectMixTarget::init() {
    if (!initGridScreen({.titleKey = "Mix_Power_Up"})) return false;
    startLesson();
    return true;
}

MonsterGridLook SelectMixTarget::lookOf(const PlayerMonster& monster) const {
    return {.opacity = canBeMixTarget(monster) ? 255 : kDimmed, .word = usingWord(monster)};
}

void SelectMixTarget::onMonsterTapped(const PlayerMonster& monster) {
    if (!canBeMixTarget(monster)) return showCard(monster);
    replaceSceneWithAnimation(MixingMonster::scene(monster.player_monster_id, {}));
}

void SelectMixTarget::startLesson() {
    UserGameData& player = UserGameData::sharedInstance();
    player.updateTutorialProgress(player.tutorialStep);
    if (player.tutorialStep != kMixLessonStep) return;

    if (!player.shouldShowMixTutorial) {
        // canTakeMixLesson() is tested first because it is true only if a target exists, so the
        // pointer from mixLessonTarget() is not null here.
        MenuLesson(this).pointAtBackButton(titleBar());
    } else if (canTakeMixLesson() && pointAtMonster(mixLessonTarget()->player_monster_id)) {
        MenuLesson(this).say("Tutorial_4_Before_Mix");
    }
}

}  // namespace emberlyn
