/*
 * Shows each team on its own page and passes the edited copy on, either to a slot picker or to the
 * server. While the pages are built, addPage() records the first team whose cost exceeds the cap;
 * that record then decides the opening page, holds back the lesson and blocks the way out. Leaving
 * sends a request only if the teams or the current page differ from the stored ones, and the
 * stored ones are replaced only once the answer has been accepted.
 */
#include "monsters/MonsterTeam.h"

#include <algorithm>

#include "content/MonsterImageManager.h"
#include "data/UserGameData.h"
#include "monsters/MonsterDetailPopup.h"
#include "monsters/OverLimit.h"
#include "monsters/SelectLeader.h"
#include "monsters/SelectTeammate.h"
#include "monsters/StatusBarShade.h"
#include "net/actions/MonsterActions.h"
#include "shop/MonstersShop.h"
#include "tutorial/MenuLesson.h"
#include "ui/StatusBar.h"
#include "ui/Toolkit.h"
#include "ui/lists/PageScrollLayer.h"
#include "ui/lists/PageScrollMenu.h"

namespace emberlyn {

namespace {

// Fractions of the banner's width, one for each slot. A larger kTeamSize would need more entries
// here, or the added slots would all stand at 0.
constexpr double kSlotX[kTeamSize] = {0.13, 0.35, 0.53, 0.71, 0.89};
/// The arrows that mark more teams stand level with a team's title, clear above its slots: at the
/// height of the slots they would hide the first and the last monster and take their taps.
constexpr float kArrowBelowTop = 284;
constexpr int kElements = 5;

struct TeamTotals {
    int cost = 0;
    int hp = 0;
    int recovery = 0;
    /// From fire to dark.
    int attack[kElements] = {};
};

// Longer teams are cut to kTeamSize, which keeps every slot index within kSlotX.
int shownSlots(const std::vector<int>& team) {
    return std::min(static_cast<int>(team.size()), kTeamSize);
}

TeamTotals totalsOf(const std::vector<int>& team) {
    TeamTotals totals;
    for (int slot = 0; slot < shownSlots(team); ++slot) {
        const PlayerMonster* member = UserGameData::sharedInstance().findUserMonster(team[slot]);
        if (!member) continue;
        totals.cost += member->cost;
        totals.hp += member->hp;
        totals.recovery += member->rp;
        // Elements count from 1 and the array from 0, so element 3 adds to attack[2]. A member
        // with an element outside 1 to 5 still counts towards cost, hp and recovery.
        if (member->element_main_id >= 1 && member->element_main_id <= kElements) {
            totals.attack[member->element_main_id - 1] += member->atk;
        }
    }
    return totals;
}

/// Returns the label of the cost.
ShadowLabelTTF* addTotals(Node* box, const TeamTotals& totals, int maxCost) {
    // Positions are fractions of the box, and the right anchor makes longer numbers grow to the
    // left.
    const auto add = [box](const std::string& text, double x, double y) {
        return place(box, numberLabel(text, 30), x, y, anchor::kRight);
    };
    add(iToFS(totals.hp), 0.92, 0.8);
    add(iToFS(totals.attack[0]), 0.46, 0.57);
    add(iToFS(totals.attack[1]), 0.92, 0.57);
    add(iToFS(totals.attack[2]), 0.46, 0.365);
    add(iToFS(totals.attack[3]), 0.92, 0.365);
    add(iToFS(totals.attack[4]), 0.46, 0.18);
    add(iToFS(totals.recovery), 0.92, 0.18);
    return add(iToFS(totals.cost) + "/" + iToFS(maxCost), 0.46, 0.8);
}

}  // namespace

bool MonsterTeam::init(bool check, int currentTeamIndex, const Teams& teams) {
    if (!initMenuScreen("bg_monsterteam.png")) return false;
    teams_ = teams;
    const int teamCount = static_cast<int>(teams.size());

    if (bgSprite) {
        bgSprite->setPositionY(bgSprite->getPositionY() - 140);
        placePicture(bgSprite, "monsterteam_bgdecoration.png", 1, 0, anchor::kBottomRight);
    }
    placeAt(this, spriteOrBlank("monsterteam_banner_bg.png"), {getWidth() / 2, getHeight() - 520});
    pager_ = addChild(
        PageScrollLayer::create(getContentSize(), getHeight() - kArrowBelowTop, 22, teamCount));
    Node* titleBar =
        addTitleBar(getStringWithKey("Edit_Team"), handler(this, &MonsterTeam::onBack));
    // The pager has to exist before this loop, and the loop has to finish before
    // firstOverCostTeam_ is read below.
    for (int team = 0; team < teamCount; ++team) {
        addPage(team, getHeight() - 164 - titleBar->getHeight());
    }
    shade_ = StatusBarShade::cover(addStatusBar());
    if (check) shade_->slideIn();

    if (check && firstOverCostTeam_) {
        refuseOverCostTeam();
    } else {
        // An index outside the teams falls back to the first page: with three teams, both -1 and 3
        // give 0.
        pager_->setCurrentPage(currentTeamIndex < teamCount ? std::max(currentTeamIndex, 0) : 0);
    }
    startLesson(titleBar);
    return true;
}

void MonsterTeam::addPage(int team, float top) {
    const auto banner = spriteOrBlank("monsterteam_banner.png");
    banner->setAnchorPoint(anchor::kTop);
    banner->setPosition(getWidth() / 2, top);
    pager_->addChildAtPage(banner, team);
    const std::string name = formatString(getStringWithKey("Team_xxx"), iToFS(team + 1)) + "/" +
                             iToFS(std::ssize(teams_));
    ShadowLabelTTF* title = place(banner, titleLabel(name, 34, style::kGold), 0.51, 0.85);
    // Pages are added in team order, so a team's index is also its index in slotButtons_. The
    // reference holds because nothing is added to the outer list while the slots are filled.
    auto& buttons = slotButtons_.emplace_back();
    for (int slot = 0; slot < shownSlots(teams_[team]); ++slot) {
        buttons.push_back(addSlot(banner, team, slot));
    }

    const auto box = spriteOrBlank("monsterteam_infobox.png");
    box->setPosition(getWidth() / 2, getHeight() - 620);
    pager_->addChildAtPage(box, team);
    slideFromBottom(box.get());
    const int maxCost = UserGameData::sharedInstance().maxCost;
    const TeamTotals totals = totalsOf(teams_[team]);
    ShadowLabelTTF* cost = addTotals(box, totals, maxCost);

    // A team that costs exactly the cap is allowed.
    if (totals.cost > maxCost) {
        // This asks whether a team has been recorded at all, not which one, so team 0 counts as
        // well.
        if (!firstOverCostTeam_) firstOverCostTeam_ = team;
        markOverLimit(title);
        markOverLimit(cost);
    }
}

MenuItem* MonsterTeam::addSlot(Node* banner, int team, int slot) {
    const PlayerMonster member =
        UserGameData::sharedInstance().getUserMonsterByPlayerMonsterId(teams_[team][slot]);
    // A monster_id of 0 stands for an empty slot, which gets an icon but neither a level nor a
    // long press.
    const bool isFilled = member.monster_id != 0;
    const auto button = CustomMenuItemSprite::create(
        MonsterImageManager::getMonsterIconAndFrame(member.monster_id, member.element_main_id),
        [this, team, slot](MenuItem* item) { onSlotPressed(team, slot, item); }, slot);
    // The click comes from the menu below, at the end of the touch; a sound here as well would be
    // a second one.
    button->clickSoundName.clear();
    button->setScale(0.84f);
    button->setPosition(banner->getContentSize().at(kSlotX[slot], 0.41));
    if (isFilled) {
        place(button, NodeHelper::createLvNode(member.lvl >= member.max_lvl ? -1 : member.lvl), 0.5,
              0.17);
    }

    PageScrollMenu* menu = banner->addChild(PageScrollMenu::create(pager_, {button}));
    menu->touchEndedSoundName = style::kClickSound;
    menu->longPressEnabled = isFilled;
    return button;
}

MenuItem* MonsterTeam::slotButton(int team, int slot) const {
    if (team < 0 || team >= std::ssize(slotButtons_)) return nullptr;
    const auto& buttons = slotButtons_[team];
    return slot >= 0 && slot < std::ssize(buttons) ? buttons[slot] : nullptr;
}

// Needs the finished pages, as it looks up the last slot's button and reads firstOverCostTeam_. It
// points at the back button when there is nothing to teach here, at the last slot of the first
// team when a monster fits into it, and otherwise at nothing.
void MonsterTeam::startLesson(Node* titleBar) {
    UserGameData& player = UserGameData::sharedInstance();
    player.updateTutorialProgress(player.tutorialStep);
    // A team over the cap must be mended first, which no lesson's one target would allow.
    if (player.tutorialStep != kTeamLessonStep || firstOverCostTeam_) return;

    MenuLesson lesson(this);
    MenuItem* lastSlot = slotButton(0, kTeamSize - 1);
    // A button for the last slot proves that the first team exists and has all its slots, so this
    // order of tests keeps teams_[0] within bounds.
    if (!player.shouldShowTeamEditTutorial || !lastSlot || teams_[0][kTeamSize - 1] != 0) {
        lesson.pointAtBackButton(titleBar);
    } else if (canTakeTeamLesson(teams_)) {
        // The target is on the first page, while the screen may have opened on another.
        pager_->setCurrentPage(0);
        if (lesson.pointAtButton(lastSlot, {0.55, 0.4})) lesson.say("Tutorial_3_Monster_Team_Edit");
    }
}

void MonsterTeam::onSlotPressed(int team, int slot, const MenuItem* button) {
    // Taps and long presses arrive through the same callback, so the long press has to be ruled
    // out before a picker is opened.
    if (LongPressMenu::wasLongPressed(button)) {
        showPopup(MonsterDetailPopup::createForOwned(
            this,
            UserGameData::sharedInstance().getUserMonsterByPlayerMonsterId(teams_[team][slot])));
        return;
    }
    const auto picker = slot == 0 ? SelectLeader::scene : SelectTeammate::scene;
    // The picker receives teams_ as edited so far; this screen is replaced, and changes not yet
    // sent would otherwise be lost.
    replaceSceneWithAnimation(picker(pager_->getCurrentPage(), teams_, team, slot));
}

void MonsterTeam::refuseOverCostTeam() {
    pager_->setCurrentPage(*firstOverCostTeam_);
    showMessage("", "Team_Over_Cost");
}

void MonsterTeam::onBack() {
    if (firstOverCostTeam_) return refuseOverCostTeam();

    const UserGameData& player = UserGameData::sharedInstance();
    // Remembered so that the answer stores the very page that was sent, whichever page is showing
    // by then.
    sentPage_ = pager_->getCurrentPage();
    // With no teams, or with teams and page unchanged, there is nothing to save and the screen
    // closes at once.
    if (teams_.empty() || (sentPage_ == player.currentTeamIndex && teams_ == player.teams)) {
        return leave();
    }
    sendRequest(SetPlayerMonsterTeam::getAPI(player.playerIdText, sentPage_, teams_),
                &MonsterTeam::onAPISetPlayerMonsterTeamResponse);
}

void MonsterTeam::onAPISetPlayerMonsterTeamResponse(const JSONRequestData& request,
                                                    const std::string& error,
                                                    const std::string& body) {
    // On a refused answer the screen stays open with its edits, and the player's stored teams
    // remain as they were.
    if (!acceptAnswer<SetPlayerMonsterTeam>(request, error, body)) return;
    UserGameData::sharedInstance().updateUserTeamList(sentPage_, teams_);
    postUserGameDataUpdated();
    leave();
}

void MonsterTeam::leave() {
    shade_->slideOut();
    replaceSceneWithAnimation(MonstersShop::scene(false));
}

}  // namespace emberlyn
