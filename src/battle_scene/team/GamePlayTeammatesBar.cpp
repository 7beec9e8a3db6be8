#include "battle_scene/team/GamePlayTeammatesBar.h"

#include <algorithm>

#include "battle/CorvaneFormula.h"
#include "battle/Game.h"
#include "battle/GameData.h"
#include "battle/board/Grid33.h"
#include "battle/skills/TeammateLeaderAttributeSkill.h"
#include "battle/skills/TeammateSkillManager.h"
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
    const bool moved = changeLeaderBonuses(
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
                judgeHPBonuses(savedHP, savedPercentage, /*raisingHPOnly=*/true);
                judgeHPBonuses(savedHP, truncateToInt(controlPanel.getCurrentHPPercentage()));
            } else {
                judgeHPBonuses(data_->totalBufferHP, 100);
            }
        },
        !restored);
    // An extension of the drag time is saved with the battle and would be added twice.
    if (restored) data_->touchCountDownSecond = savedDragTime;
    // The battle's first report of its HP.
    if (!moved) controlPanel.updateHPBarWithHP(data_->getCurrentHP());
}

bool GamePlayTeammatesBar::changeLeaderBonuses(const std::function<void()>& changes, bool fillHP) {
    const bool outermost = !stepHP_;
    const int maximumBefore = data_->totalBufferHP;
    if (outermost) {
        stepHP_ = data_->getCurrentHP();
        stepFillsHP_ = false;
        stepJudgedHP_.reset();
        // The totals of a resumed battle are those saved, with the bonuses of before.
        workOutLeaderBonuses();
    }
    const int hpBefore = *stepHP_;
    stepFillsHP_ = stepFillsHP_ || fillHP;
    changes();
    workOutLeaderBonuses();
    if (!outermost) return false;

    data_->setCurrentHP(stepFillsHP_ ? data_->totalBufferHP : hpBefore);
    const int hp = data_->getCurrentHP();
    // A cap of the HP that the step brings is no new HP to judge the conditions at.
    for (TeammateLeaderAttributeSkill* skill : leaderAttributeSkills()) {
        if (skill->judgedHP && (*skill->judgedHP == hpBefore || skill->judgedHP == stepJudgedHP_)) {
            skill->judgedHP = hp;
        }
    }
    stepHP_.reset();
    if (hp == hpBefore && data_->totalBufferHP == maximumBefore) return false;
    if (Grid33* controlPanel = game_->getControlPanel()) controlPanel->updateHPBarWithHP(hp);
    return true;
}

void GamePlayTeammatesBar::judgeHPBonuses(int hp, int percentage, bool raisingHPOnly) {
    std::vector<std::pair<TeammateLeaderAttributeSkill*, bool>> verdicts;
    for (TeammateLeaderAttributeSkill* skill : leaderAttributeSkills()) {
        if (skill->hasHPCondition() && skill->judgedHP != hp &&
            (!raisingHPOnly || skill->raisesHP())) {
            verdicts.emplace_back(skill, skill->isConditionMet(hp, percentage));
        }
    }
    if (verdicts.empty()) return;
    changeLeaderBonuses([&] {
        stepJudgedHP_ = hp;
        for (auto [skill, met] : verdicts) {
            skill->judgedHP = hp;
            skill->setBuffering(met);
        }
    });
}

int GamePlayTeammatesBar::getMaximumHPOfLastingBonuses() const {
    int maximum = 0;
    for (const auto& teammate : data_->teammates) {
        maximum += teammate->getBufferHPWithLeaderFactor(
            leaderFactorOf(*teammate, Ability::HP, /*lastingOnly=*/true));
    }
    return maximum;
}

std::vector<TeammateLeaderAttributeSkill*> GamePlayTeammatesBar::leaderAttributeSkills() const {
    std::vector<TeammateLeaderAttributeSkill*> skills;
    for (Teammate* leader : getLeaders()) {
        const auto* manager = leader->getLeaderSkillManager();
        if (auto* skill = manager ? manager->getLeaderAttributeSkill() : nullptr) {
            skills.push_back(skill);
        }
    }
    return skills;
}

float GamePlayTeammatesBar::leaderFactorOf(const Teammate& teammate, Ability ability,
                                           bool lastingOnly) const {
    float factor = 1;
    for (const TeammateLeaderAttributeSkill* skill : leaderAttributeSkills()) {
        if (!lastingOnly || skill->isLasting()) skill->multiplyFactor(factor, teammate, ability);
    }
    return factor;
}

void GamePlayTeammatesBar::workOutLeaderBonuses() {
    for (const auto& teammate : data_->teammates) {
        teammate->leaderSkillBufferHPFactor = leaderFactorOf(*teammate, Ability::HP, false);
        teammate->leaderSkillBufferAttackFactor = leaderFactorOf(*teammate, Ability::Attack, false);
        teammate->leaderSkillBufferRecoveryFactor =
            leaderFactorOf(*teammate, Ability::Recovery, false);
    }
    data_->totalBufferHP = data_->getCombinedBufferHPFromAllTeammates();
    data_->totalTeammateBufferRecovery =
        std::max(0, data_->getCombinedBufferRecoveryFromAllTeammates());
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
