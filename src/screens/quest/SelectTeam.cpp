/*
 * Shows each team on its own page, checks it against the chosen mission and starts the battle with
 * the page on show. Building the pages also fills isTeamAllowed_, which the start button and the
 * tutorial consult through canStart. A start goes to the server first; its answer either reports
 * the mission as expired or brings the new stamina, after which the battle is built, saved and
 * shown. The area, mission, task and helper come from UserGameData and must have been chosen
 * before the screen is created.
 */
#include "screens/quest/SelectTeam.h"

#include "app/SPScheduler.h"
#include "battle/GameData.h"
#include "battle/save/GameSaveManager.h"
#include "battle_scene/GameScene.h"
#include "content/ImagePreloadManager.h"
#include "content/MonsterImageManager.h"
#include "data/UserGameData.h"
#include "engine/graphics/TextureCache.h"
#include "monsters/MonsterDetailPopup.h"
#include "monsters/MonsterTeam.h"
#include "net/ClientError.h"
#include "net/actions/QuestActions.h"
#include "screens/quest/BackToMainPagePopup.h"
#include "screens/quest/BattleBuilder.h"
#include "screens/quest/QuestList.h"
#include "screens/quest/QuestRules.h"
#include "screens/quest/QuestStyle.h"
#include "screens/quest/SelectFriend.h"
#include "screens/quest/SubQuestList.h"
#include "social/LeaderButton.h"
#include "tutorial/GamePlayTutorialManager.h"
#include "tutorial/MenuLesson.h"
#include "ui/Toolkit.h"
#include "ui/UIConstant.h"
#include "ui/lists/PageScrollLayer.h"
#include "ui/lists/PageScrollMenu.h"

namespace emberlyn {
namespace {

// The slots, in fractions of a team's banner.
constexpr double kMemberX[] = {0.095, 0.2614, 0.4165, 0.5717, 0.726};
constexpr double kHelperX = 0.906;
constexpr double kSlotY = 0.41;
constexpr float kIconScale = 0.77f;
/// The arrows that mark more teams stand just below the portraits: level with them they would
/// hide half of the leader and of the helper.
constexpr float kArrowBelowTop = 706;

/// By slot, with an empty record for an empty one.
std::vector<PlayerMonster> membersOf(const std::vector<int>& team) {
    // The index in the result is the slot, so empty slots have to keep their place. A team of 3
    // ids gives 3 records and one of 7 gives only 5, which keeps kMemberX[slot] within its table.
    std::vector<PlayerMonster> members;
    for (std::size_t slot = 0; slot < std::min(team.size(), std::size(kMemberX)); ++slot) {
        members.push_back(
            UserGameData::sharedInstance().getUserMonsterByPlayerMonsterId(team[slot]));
    }
    return members;
}

void addEmptySlot(Node* banner, double x) {
    Sprite* icon = place(banner, MonsterImageManager::getMonsterIconAndFrame(0, 0), x, kSlotY);
    if (icon) icon->setScale(kIconScale);
}

void addTeamLabel(Node* banner, int page, int pageCount, bool allowed) {
    // Pages count from 0 but are shown from 1, so page 0 of 3 puts 1 into the text and appends /3.
    const std::string text =
        formatString(getStringWithKey("Team_xxx"), iToFS(page + 1)) + "/" + iToS(pageCount);
    auto* label =
        place(banner, titleLabel(text, 32, allowed ? style::kGold : quest_style::kRed), 0.14, 0.86);
    if (!allowed) label->runTextAction(AnimationHelper::createBrighteningForever(127, 255, 0.5f));
}

}  // namespace

bool SelectTeam::init() {
    if (!BaseUI::init(quest_style::kBackground)) return false;
    setBgMusic(quest_style::kMusic);

    // Must come before canStart is asked below, because it creates pages_ and fills
    // isTeamAllowed_.
    addTeamPages();
    addTitleBar(getStringWithKey("Team_Confirmation"),
                [this](MenuItem*) { SelectFriend::replaceSceneIfAPISuccess(this); });
    addQuestBanner();
    addCornerButton(getStringWithKey("Edit_Team"), kNoTag,
                    handler(this, &SelectTeam::onEditTeamPressed));
    MenuItem* start = addStartButton();
    addStatusBar();

    // Unused textures are dropped once this screen has its own, and before the battle's images are
    // loaded. The other way round, images that nothing shows yet could be dropped again.
    TextureCache::sharedInstance().removeUnusedTextures();
    ImagePreloadManager::sharedInstance().preloadGamePlayImage();

    // With a team that is not allowed, the start button would only show a message, so the lesson
    // does not point at it.
    if (UserGameData::sharedInstance().tutorialStep > 0 && canStart()) {
        MenuLesson(this).pointAtButton(start, {0.6, 0.6});
    }
    return true;
}

void SelectTeam::addTeamPages() {
    UserGameData& player = UserGameData::sharedInstance();
    const int count = static_cast<int>(player.teams.size());
    // The index may no longer fit the list of teams. With 3 teams, -1 and 3 both become 0. The
    // corrected value is written back, since the start request and the team editor use it too.
    if (player.currentTeamIndex < 0 || player.currentTeamIndex >= count)
        player.currentTeamIndex = 0;

    pages_ = addChild(
        PageScrollLayer::create(getContentSize(), getHeight() - kArrowBelowTop, 20, count));
    // Each call appends one entry to isTeamAllowed_, so the pages must be added once each and in
    // rising order for the entry's index to be the page's number.
    for (int page = 0; page < count; ++page) addTeamPage(page);
    pages_->setCurrentPage(player.currentTeamIndex);
    slideFromBottom(pages_);
}

void SelectTeam::addTeamPage(int page) {
    const UserGameData& player = UserGameData::sharedInstance();
    const auto banner = spriteOrBlank("selectteam_banner.png");
    banner->setPosition(getWidth() / 2, getHeight() - 595);
    pages_->addChildAtPage(banner, page);

    const std::vector<PlayerMonster> members = membersOf(player.teams[page]);
    for (std::size_t slot = 0; slot < members.size(); ++slot) {
        addMember(banner, members[slot], kMemberX[slot]);
    }
    addHelper(banner);

    // Only the player's own members are judged here. The helper neither counts towards the cost
    // nor can bar the team; SelectFriend has already refused helpers that break the conditions.
    isTeamAllowed_.push_back(teamMeetsConditions(members, player.chosenMission));
    addTeamLabel(banner, page, static_cast<int>(player.teams.size()), isTeamAllowed_.back());
}

void SelectTeam::addMember(Node* banner, const PlayerMonster& member, double x) {
    if (member.monster_id == 0) return addEmptySlot(banner, x);
    // The member is captured by copy, because the vector it comes from ends with addTeamPage while
    // the button lives on.
    const auto showCard = [this, member](MenuItem*) {
        showPopup(MonsterDetailPopup::createForOwned(this, member));
    };
    const auto icon = monsterButton(member.monster_id, member.element_main_id, member.lvl,
                                    member.max_lvl, showCard);
    addIconButton(banner, icon, x);
    // A barred member is only marked: its card can still be opened, so the player can see which
    // monster it is that keeps the team out.
    if (!meetsConditions(member, UserGameData::sharedInstance().chosenMission)) markBarred(icon);
}

void SelectTeam::addHelper(Node* banner) {
    const MonsterInfo& leader = UserGameData::sharedInstance().chosenHelper.monsterInfo;
    // Without a chosen helper the record's monster id is 0, and the slot is drawn like an empty
    // one.
    if (leader.monster_id == 0) return addEmptySlot(banner, kHelperX);
    addIconButton(banner,
                  leaderButton(leader, [this, leader](MenuItem*) { showLeaderCard(this, leader); }),
                  kHelperX);
}

void SelectTeam::addIconButton(Node* banner, const Ref<CustomMenuItemSprite>& icon, double x) {
    auto* menu = banner->addChild(PageScrollMenu::create(pages_));
    menu->longPressEnabled = true;
    menu->touchEndedSoundName = style::kClickSound;
    icon->clickSoundName = "";
    icon->setScale(kIconScale);
    placeAt(menu, icon, banner->getContentSize().at(x, kSlotY));
}

void SelectTeam::addQuestBanner() {
    const UserGameData& player = UserGameData::sharedInstance();
    Sprite* banner =
        slideFromBottom(placeAt(this, spriteOrBlank("banner_questinfo.png"),
                                {getWidth() / 2, getHeight() - style::kTitleBarTop - 215}));
    place(banner, UIConstant::getAreaButtonById(player.chosenAreaId), 0.8, 0.5);
    place(banner, plainLabel(player.chosenMission.mission_title, 32), 0.03, 0.66,
          anchor::kBottomLeft);
    place(banner, paragraphLabel(player.chosenTask.task_title, 28, {400, 80}), 0.03, 0.08,
          anchor::kBottomLeft);
}

MenuItem* SelectTeam::addStartButton() {
    placePicture(this, "team_btn_start_bg.png", 0, 0, anchor::kBottomLeft);
    const auto button = goldButton("btn_menu_gold.png", getStringWithKey("Start"), kNoTag,
                                   handler(this, &SelectTeam::onStartPressed), 44);
    button->clickSoundName = "sfx_btn_start.m4a";
    button->setAnchorPoint(anchor::kBottom);
    // The button is centred, and the gap below it equals the gap at either side: on a width of
    // 640, a button 600 wide leaves 20 left, right and below.
    placeButtonAt(this, button, {getWidth() / 2, (getWidth() - button->getWidth()) / 2});
    slideFromBottom(button->getParent());
    return button;
}

// The range is checked before the lookup. With no teams at all isTeamAllowed_ is empty, so the
// answer is false for any page.
bool SelectTeam::canStart() const {
    const int page = pages_->getCurrentPage();
    return page >= 0 && page < std::ssize(isTeamAllowed_) && isTeamAllowed_[page];
}

void SelectTeam::onEditTeamPressed() {
    const UserGameData& player = UserGameData::sharedInstance();
    replaceSceneWithAnimation(MonsterTeam::scene(true, player.currentTeamIndex, player.teams));
}

void SelectTeam::onStartPressed() {
    if (!canStart()) {
        showMessage("", "Not_Fulfill_Quest_Condition");
        return;
    }
    const UserGameData& player = UserGameData::sharedInstance();
    // The page number is sent only if the player has swiped to another team than the current one.
    // With currentTeamIndex at 1, page 1 sends -1 and page 2 sends 2. The index itself changes
    // only after the server has accepted the start.
    const int page = pages_->getCurrentPage();
    sendRequest(StartQuest::getAPI(player.playerIdText, player.chosenAreaId,
                                   player.chosenMission.mission_id, player.chosenTask.task_id,
                                   player.chosenHelper.fd_player_id,
                                   page == player.currentTeamIndex ? -1 : page, player.teams),
                &SelectTeam::onAPIStartQuestResponse);
}

void SelectTeam::onAPIStartQuestResponse(const JSONRequestData& request, const std::string& error,
                                         const std::string& body) {
    const auto answer = acceptAnswer<StartQuest>(request, error, body);
    if (!answer) return;
    UserGameData& player = UserGameData::sharedInstance();

    // This comes first, because such an answer holds no stamina.
    if (answer->mission_expired == 1) {
        // Both the area's missions and this mission's tasks are dropped from their caches, as they
        // would still offer what has expired. Returning here leaves stamina and current team
        // untouched.
        postUserGameDataUpdated();
        QuestList::clearCache(player.chosenAreaId);
        SubQuestList::clearCache(player.chosenMission.mission_id);
        return BackToMainPagePopup::showExpired(this);
    }
    player.sp = answer->player_sp;
    player.spTimer = answer->player_sp_timer;
    SPScheduler::sharedInstance().updateSPScheduler();
    // Must be set before startBattle, which takes the team for the battle from this index.
    player.currentTeamIndex = pages_->getCurrentPage();
    startBattle(*answer);
}

void SelectTeam::startBattle(const StartQuest& answer) {
    const UserGameData& player = UserGameData::sharedInstance();
    GamePlayTutorialManager& tutorial = GamePlayTutorialManager::sharedInstance();
    // Cleared first, so that nothing of an earlier battle's tutorial remains and the two values
    // set next are not wiped. A step of 0 means a battle without tutorial.
    tutorial.clear();
    tutorial.isTutorialOn = player.tutorialStep != 0;
    tutorial.tutorialType = player.tutorialStep;

    const Ref<GameData> battle = buildBattle(answer, player, player.teams[player.currentTeamIndex]);
    // When no battle can be built, the player stays on this screen with an error, and nothing is
    // saved. The stamina and the team index have already been taken over by then.
    if (!battle) {
        showPopup(IndividualPopup::createErrorPopup(this, getStringWithKey("Connection_Error"),
                                                    getStringWithKey("Unable_to_connect_to_server"),
                                                    client_error::kRefused));
        return;
    }
    // Saved before the fade, so the save exists by the time the battle scene is on show.
    GameSaveManager::saveNewGameWithData(battle);
    fadeToScene(GameScene::sceneWithGameData(battle, false));
}

}  // namespace emberlyn
