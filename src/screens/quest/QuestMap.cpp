/*
 * Shows the quest areas as buttons on a picture that scrolls sideways, and hands the id of the
 * pressed one to QuestList. Two static ways in share one cache: from a menu the cache is given the
 * request and the scene to build, while after a battle the request is sent from here and its reply
 * parsed here. The scene's init adds the map before the buttons, because these lie in the map's
 * container. The scroll offset outlives the screen: scrolling writes it, and the next map starts
 * from it unless the tutorial is on.
 */
#include "screens/quest/QuestMap.h"

#include "data/UserGameData.h"
#include "net/actions/QuestActions.h"
#include "screens/home/MainPage.h"
#include "screens/quest/LoadQuestAreaScene.h"
#include "screens/quest/QuestCache.h"
#include "screens/quest/QuestList.h"
#include "screens/quest/QuestStyle.h"
#include "tutorial/MenuLesson.h"
#include "ui/Toolkit.h"
#include "ui/UIConstant.h"
#include "ui/lists/ScrollViewHelper.h"
#include "ui/lists/ScrollViewMenu.h"

namespace emberlyn {
namespace {

constexpr int kTutorialArea = 4;
constexpr float kFadeSeconds = 0.5f;

QuestCache& areaCache = launchMemory<QuestCache, QuestMap>();
/// Unlike a list's place, it survives a new answer.
Point& lastContentOffset = launchMemory<Point, QuestMap>();

// Area ids count from 1, so id 2 takes kPlaces[1], which is {990, 461}. An id below 1 or above 9
// gets the default Point instead of reading outside the table, so a new area needs its own entry
// here.
Point placeOfArea(int areaId) {
    static constexpr Point kPlaces[] = {{147, 210},  {990, 461},  {1510, 610},
                                        {328, 452},  {1335, 460}, {686, 606},
                                        {1632, 200}, {520, 210},  {147, 590}};
    return areaId >= 1 && areaId <= std::ssize(kPlaces) ? kPlaces[areaId - 1] : Point();
}

std::string areaRequest() {
    return GetQuestAreaList::getAPI(UserGameData::sharedInstance().playerIdText);
}

}  // namespace

void QuestMap::replaceSceneIfAPISuccess(BaseUI* leaving) {
    areaCache.enter<GetQuestAreaList>(leaving, areaRequest(), scene);
}

// Only an answer that is no longer fresh costs a request; the old one is cleared first. A reused
// answer leads straight to the map, without the fade that follows a request.
void QuestMap::leaveGamePlayReplaceSceneIfAPISuccess(LoadQuestAreaScene* loader) {
    if (!areaCache.isFresh()) {
        areaCache.clear();
        loader->sendRequest(areaRequest(), onStaticAPILeaveGameGetQuestAreaListResponse);
    } else if (const auto answer = areaCache.reuse<GetQuestAreaList>(loader)) {
        loader->removeBg();
        loader->replaceSceneWithAnimation(scene(*answer));
    }
}

void QuestMap::onStaticAPILeaveGameGetQuestAreaListResponse(Node* target, const JSONRequestData&,
                                                            const std::string& error,
                                                            const std::string& body) {
    // The target arrives as a plain Node, so the cast also covers a null one or another kind of
    // node; the answer is then dropped without touching the cache.
    auto* loader = dynamic_cast<LoadQuestAreaScene*>(target);
    if (!loader) return;
    loader->removeBg();

    GetQuestAreaList answer;
    // An empty result means that the body could be parsed. The server clock is taken even from an
    // answer that reports failure, but only a successful body is stored, so a failed one is never
    // reused for the map.
    if (parseAnswer(answer, error, body).empty()) {
        if (!loader->shouldAPIContinue(answer)) return;
        takeServerClock(answer);
        if (answer.succeeded()) {
            takeClanWar(answer);
            postUserGameDataUpdated();
            areaCache.store(body);
            return loader->fadeToScene(scene(answer), kFadeSeconds);
        }
    }
    // Reached both when parsing fails and when the server reports failure, so the player is not
    // left on the loading scene.
    loader->fadeToScene(MainPage::scene(MainPageMode::Plain), kFadeSeconds);
}

bool QuestMap::init(const GetQuestAreaList& answer) {
    if (!initMenuScreen("bg_questmap.png", quest_style::kMusic)) return false;
    const bool teaches = UserGameData::sharedInstance().tutorialStep > 0;
    // The lesson points at a fixed button, so the map must not open where an earlier visit left
    // it.
    if (teaches) lastContentOffset = {};

    addDecoration();
    const Menu* areas = addAreaButtons(addMap(), answer);
    addTitleBar(getStringWithKey("Quests"), handler(this, &QuestMap::goHome));
    addStatusBar();
    if (teaches) {
        MenuLesson(this, MenuLesson::Mask::Dark)
            .pointAtButton(areas->getChildByTag<MenuItem>(kTutorialArea), anchor::kCenter);
    }
    return true;
}

ScrollView* QuestMap::addMap() {
    const auto picture = spriteOrBlank("bg_questmap_map.png");
    const float height = picture->getHeight();
    // The middle of the picture lies at 52 percent of the height that remains after 249. With a
    // screen height of 1249 and a picture height of 600, the lower edge is at 1000 * 0.52 - 300 =
    // 220.
    auto* map = placeAt(this, ScrollView::create({getWidth(), height}),
                        {0, (getHeight() - 249) * 0.52 - height / 2});
    map->setDirection(ScrollDirection::Horizontal);
    map->setContainerSize(picture->getContentSize());
    place(map->getContainer(), picture);
    // Restored before the delegate is set, so this step cannot call back into scrollViewDidScroll.
    map->setContentOffset(lastContentOffset);
    map->setDelegate(this);
    return slideFromBottom(map);
}

Menu* QuestMap::addAreaButtons(ScrollView* map, const GetQuestAreaList& answer) {
    auto* menu = map->getContainer()->addChild(ScrollViewMenu::create(map));
    menu->touchEndedSoundName = style::kClickSound;
    for (const QuestArea& area : answer.questAreaList) {
        const auto button = CustomMenuItemSprite::create(
            UIConstant::getAreaButtonById(area.area_id),
            handler(this, &QuestMap::onMapButtonPressed), area.area_id);
        button->clickSoundName = "";
        placeAt(menu, button, placeOfArea(area.area_id));
    }
    return menu;
}

void QuestMap::onMapButtonPressed(Node* button) {
    QuestList::replaceSceneIfAPISuccess(this, button->getTag());
}

void QuestMap::scrollViewDidScroll(ScrollView* map) {
    ScrollViewHelper::stopScrollAnimationIfReachBounds(map);
    // Read after the helper has had its chance to stop the scrolling, so that its effect is part
    // of what is remembered.
    lastContentOffset = map->getContentOffset();
}

}  // namespace emberlyn
