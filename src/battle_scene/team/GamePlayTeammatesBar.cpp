#include "battle_scene/team/GamePlayTeammatesBar.h"

#include <algorithm>

#include "battle/CorvaneFormula.h"
#include "battle/Game.h"
#include "battle/GameData.h"
#include "battle/board/Grid33.h"
#include "battle/board/TeamHPBar.h"
#include "battle/skills/LeaderBonuses.h"
#include "battle/team/Teammate.h"
#include "battle/team/TeammateSkillAttributeBar.h"
#include "battle_scene/GamePlayAnimation.h"
#include "battle_scene/team/TeammateMenuItemSprite.h"
#include "engine/actions/Actions.h"

namespace emberlyn {
namespace {

constexpr float kFirstSlotX = 56;
constexpr float kSlotWidth = 105;
constexpr float kBottom = 565;
constexpr float kHeight = 110;

}  // namespace

Ref<GamePlayTeammatesBar> GamePlayTeammatesBar::create(GameData* data, Game& game) {
    return createNode<GamePlayTeammatesBar>(data, game);
}

bool GamePlayTeammatesBar::init(GameData* data, Game& game) {
    data_ = data;
    game_ = &game;
    showTeammates();
    return true;
}

void GamePlayTeammatesBar::showTeammates() {
    int slot = 0;
    for (const auto& teammate : data_->teammates) {
        teammate->setPosition(kFirstSlotX + kSlotWidth * slot,
                              kBottom + teammate->getTeammateBtn()->getHeight() / 2);
        addChild(teammate, 0, slot);
        teammate->joinBattle(*game_);
        teammate->isLeader = slot == Teammate::kLeaderSlot;
        ++slot;
        if (teammate->isEmpty()) continue;

        if (teammate->isInSkillLesson()) {
            teammate->initialSkillCoolDown = teammate->currentSkillCoolDown = 0;
            teammate->setEnable(true);
        }
        if (teammate->isActiveSkillActive) {
            GamePlayAnimation::teammateActiveSkillEnableAnimationWithTeammate(teammate, 0, false);
        }
    }
}

Teammate* GamePlayTeammatesBar::getLeader() const {
    return firstTeammateWith(&Teammate::isLeader);
}

Teammate* GamePlayTeammatesBar::getFriendLeader() const {
    return firstTeammateWith(&Teammate::isFriend);
}

std::vector<Teammate*> GamePlayTeammatesBar::getLeaders() const {
    std::vector<Teammate*> leaders{getLeader(), getFriendLeader()};
    std::erase_if(leaders, [](Teammate* leader) { return !leader || leader->isEmpty(); });
    return leaders;
}

Teammate* GamePlayTeammatesBar::getTeammateByTag(int tag) const {
    return getChildByTag<Teammate>(tag);
}

float GamePlayTeammatesBar::getTeammateHeight() const {
    return data_->teammates.empty() ? 0 : kHeight;
}

bool GamePlayTeammatesBar::teammatesHaveAttribute(Attribute attribute) const {
    return std::ranges::any_of(
        data_->teammates, [&](const auto& teammate) { return teammate->haveAttribute(attribute); });
}

void GamePlayTeammatesBar::executeLeaderSkill(bool restored) {
    const int savedHP = data_->getCurrentHP();
    const float savedDragTime = data_->touchCountDownSecond;
    Grid33& controlPanel = *game_->getControlPanel();
    // What the HP bar of a resumed battle showed when it was saved.
    const int savedPercentage = truncateToInt(controlPanel.getCurrentHPPercentage());
    // The saved maximum and recovery hold the bonuses of the leader skills, which start again from
    // factors of 1: the step works both out again from the teammates.
    LeaderBonuses& bonuses = game_->getLeaderBonuses();
    const bool moved = bonuses.change(
        [&] {
            for (Teammate* leader : getLeaders()) {
                leader->executeLeaderSkill(!restored);
                leader->checkShouldAddSkillUI();
            }
            // Every lasting bonus is on now. A new battle starts full; the bonuses of HP
            // conditions that held in a resumed one come back before the saved HP is put back,
            // which a maximum without them would cap. Those that raise the HP are judged as the
            // bar stood when the battle was saved, the others as it stands with them.
            if (restored) {
                bonuses.judgeHPConditions(savedHP, savedPercentage, /*raisingHPOnly=*/true);
                const float percentage = TeamHPBar::percentageOf(savedHP, data_->totalBufferHP);
                bonuses.judgeHPConditions(savedHP, truncateToInt(percentage));
            } else {
                bonuses.judgeHPConditionsAtFullHP();
            }
        },
        !restored);
    // An extension of the drag time is saved with the battle and would be added twice.
    if (restored) data_->touchCountDownSecond = savedDragTime;
    // The battle's first report of its HP.
    if (!moved) controlPanel.updateHPBarWithHP(data_->getCurrentHP());
}

void GamePlayTeammatesBar::reduceTeammatesSkillCoolDown() {
    forEachTeammate(&Teammate::reduceSkillCoolDown);
}

void GamePlayTeammatesBar::checkTeammatesShouldEnableSkill() {
    forEachTeammate(&Teammate::checkShouldEnableSkill);
}

void GamePlayTeammatesBar::refreshAllTeammatesZOrderToZero() {
    forEachTeammate(&Teammate::refreshZOrderToZero);
}

void GamePlayTeammatesBar::resetActiveSkillExecuteCountForAllTeammates() {
    forEachTeammate(&Teammate::resetActiveSkillExecuteCount);
}

void GamePlayTeammatesBar::highLightLeaderSkillAttributeBarWithAttribute(Attribute attribute,
                                                                         float delay) {
    runAction(act::after(delay, [this, attribute] {
        if (!teammatesHaveAttribute(attribute)) return;
        for (Teammate* leader : getLeaders()) {
            if (auto* bar = leader->getSkillAttributeBar()) bar->highLightForAttribute(attribute);
        }
    }));
}

void GamePlayTeammatesBar::unHighLightLeaderSkillAttributeBar() {
    for (Teammate* leader : getLeaders()) {
        if (auto* bar = leader->getSkillAttributeBar()) bar->unHighLightForAllAttributes();
    }
}

void GamePlayTeammatesBar::playShakeEffect() {
    GamePlayAnimation::shakeUI(this);
}

Teammate* GamePlayTeammatesBar::firstTeammateWith(bool Teammate::*flag) const {
    for (const auto& teammate : data_->teammates) {
        if (teammate.get()->*flag) return teammate.get();
    }
    return nullptr;
}

void GamePlayTeammatesBar::forEachTeammate(void (Teammate::*operation)()) {
    for (const auto& teammate : data_->teammates) (teammate.get()->*operation)();
}

}  // namespace emberlyn
