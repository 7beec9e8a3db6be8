/*
 * Builds the box that offers a teammate's active skill, and executes the skill once the press of
 * the main button has finished. During the skill lesson it also decides whether the box can be
 * closed and which press moves the lesson on.
 */
#include "battle_scene/team/ActiveSkillAlert.h"

#include "battle/skills/TeammateSkillManager.h"
#include "battle/team/Teammate.h"
#include "battle_scene/WidgetLayer.h"
#include "data/Localization.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/MenuItem.h"
#include "tutorial/GamePlayTutorialManager.h"

namespace emberlyn {

Ref<ActiveSkillAlert> ActiveSkillAlert::create(Teammate* teammate) {
    return createNode<ActiveSkillAlert>(teammate);
}

bool ActiveSkillAlert::init(Teammate* teammate) {
    const TeammateSkillManager* skill = teammate->getActiveSkillManager();
    // A teammate without an active skill gets no box, as a failed `init` fails the creation.
    if (!skill) return false;
    if (!BaseGamePlayAlert::init("gamePlay_activeSkillBox_bg.png", getStringWithKey("Use"))) {
        return false;
    }
    teammate_ = teammate;

    const Size size = box().getContentSize();
    addHeading(getStringWithKey("Active_Skill_COLON"), 35, {size.width, 40}, 50);
    addHeading(skill->getActiveSkillName(), 40, {size.width - 10, 60}, 100);
    addBodyText(skill->getActiveSkillDescription(), 30, 160, size.height / 2);

    const bool dimmed = skill->shouldDimActiveDialogButton();
    button().setEnabled(!dimmed);
    button().setColor(dimmed ? Color(160, 160, 160) : kWhite);

    // The lesson leaves the player no choice, unless that would leave no way out at all.
    const auto& tutorial = GamePlayTutorialManager::sharedInstance();
    const bool guided =
        tutorial.isRunningType(Teammate::kSkillLessonType) && tutorial.isFingerShowing();
    if (!guided || dimmed) addCloseButton();
    // With a usable skill the guided player can only press the main button. With a dimmed one the
    // close button is the only way out, so closing has to advance the lesson.
    closingEndsLesson_ = guided && dimmed;
    return true;
}

void ActiveSkillAlert::onPressed(bool mainButton) {
    // Outside the lesson, or on a close that does not count as its end, the tutorial stays
    // untouched.
    if (!teammate_->isInSkillLesson() || !(mainButton || closingEndsLesson_)) return;
    auto& tutorial = GamePlayTutorialManager::sharedInstance();
    tutorial.clearTutorialLayer();
    tutorial.currentStateIncrement();
}

void ActiveSkillAlert::onButtonPressFinished() {
    widgetLayer().enableAllUI();
    teammate_->executeActiveSkill();
}

}  // namespace emberlyn
