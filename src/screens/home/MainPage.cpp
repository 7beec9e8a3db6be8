/*
 * Builds the home page, a village that scrolls sideways with a fixed bar, a message button and a
 * news strip over it, and turns presses into scene changes, popups and requests. init lays
 * everything out first, because the lessons point at buttons that addPlaces and addBar have
 * stored. It then queues the news and the lesson's text and shows the first popup;
 * didDismissWithButtonIndex acts on the choice and moves on to the next. The village's places and
 * the bar's shortcuts share goTo, so its check for an overfull monster box covers both. The scroll
 * offset is kept outside the page, for the next time it is built.
 */
#include "screens/home/MainPage.h"

#include "data/TimeHelpers.h"
#include "data/UserGameData.h"
#include "engine/base/Clock.h"
#include "engine/base/LaunchMemory.h"
#include "engine/graphics/TextureCache.h"
#include "monsters/MonsterCollection.h"
#include "monsters/MonsterRules.h"
#include "net/actions/AccountActions.h"
#include "screens/home/MainPageItem.h"
#include "screens/quest/QuestMap.h"
#include "screens/settings/SettingPage.h"
#include "shop/GemsShop.h"
#include "shop/MiscShop.h"
#include "shop/MonstersShop.h"
#include "shop/SummonRoad.h"
#include "social/MessageBox.h"
#include "social/PubFriend.h"
#include "tutorial/MenuLesson.h"
#include "tutorial/TutorialAlertPopup.h"
#include "tutorial/TutorialWithSkipPopup.h"
#include "ui/Marquee.h"
#include "ui/RetryConnectionPopup.h"
#include "ui/StatusBar.h"
#include "ui/Toolkit.h"
#include "ui/WebViewPopup.h"
#include "ui/lists/ScrollViewHelper.h"
#include "ui/lists/ScrollViewMenu.h"

namespace emberlyn {
namespace {

/// Centres and sizes are in pixels of the village's picture, the glows' places in fractions of it.
struct PlaceData {
    const char* labelKey;
    Point centre;
    Size size;
    // May be null; addPlaces then puts in an empty sprite.
    const char* glow;
    Point glowAt;
    Point glowScale{1.15, 1.1};
};

// The order has to match Place, because addPlaces casts each row's index to it: row 1, the market,
// becomes Place 1. A row moved here alone would lead to the wrong screen.
constexpr PlaceData kPlaces[] = {
    {"Quests", {130, 340}, {160, 160}, "mainpage_bright_quest.png", {0.062, 0.495}},
    {"Market", {325, 360}, {120, 180}, "mainpage_bright_market.png", {0.156, 0.485}},
    {"Summon", {450, 272}, {120, 160}, nullptr, {}},
    {"Monsters", {755, 355}, {120, 170}, "mainpage_bright_camp.png", {0.365, 0.489}},
    {"Pub", {1115, 355}, {120, 170}, "mainpage_bright_pub.png", {0.542, 0.489}},
    {"Encyclopedia", {1475, 355}, {120, 170}, "mainpage_bright_encyclopedia.png", {0.717, 0.489}},
    {"Misc", {1595, 290}, {150, 150}, "mainpage_bright_misc.png", {0.785, 0.374}, {1, 1}},
};

enum Popup { kSkipPopup = 0, kFullBoxPopup = 1, kGemPopup = 2, kSpecialGemPopup = 3 };

void addAltar(Node* village) {
    Sprite* altar = placePicture(village, "monsterdetail_mage_light.png", 0.218, 0.25);
    altar->setScale(0.36f);
    const auto gem = spriteOrBlank("gem_blue.png");
    placeAt(altar, gem, {altar->getWidth() / 2, gem->getHeight() * 1.15})
        ->runAction(AnimationHelper::createFloatingForever(1, gem->getHeight() * 0.08f));
    for (Sprite* light : {placePicture(altar, "mage_bright_magenta.png", 0.5, 0.3, anchor::kBottom),
                          placePicture(altar, "mage_light.png")}) {
        light->setOpacity(192);
        light->runAction(AnimationHelper::createBrighteningForever(90, 160, 0.5f));
    }
}

void addCountBadge(Node* button, std::size_t count, double x, double y) {
    // Nothing waiting means no badge at all, rather than one that says 0.
    if (count == 0) return;
    place(placePicture(button, "badge_oval_orange.png", x, y), numberLabel(iToS(count), 26), 0.51,
          0.52);
}

void addDiscountMark(Node* parent, double x, double y) {
    if (UserGameData::sharedInstance().isNewGemOffer)
        placePicture(parent, localizedPicture("icon_discount_"), x, y);
}

}  // namespace

bool MainPage::init(MainPageMode mode) {
    if (!initMenuScreen("")) return false;
    addVillage();
    addMessageButton();
    addBar();
    addNewsStrip();
    addStatusBar();

    auto& player = UserGameData::sharedInstance();
    // The flag is read and cleared only after a login, since the && stops short in the other
    // modes. The news therefore opens by itself once, and stays pending while the page is opened
    // in another way.
    const bool hasNews =
        mode == MainPageMode::AfterLogin && std::exchange(player.shouldShowNotice, false);
    if (hasNews)
        queuePopup(
            WebViewPopup::createNoticePopup(this, getStringWithKey("News"), player.noticeContent));
    // Has to come before startLesson, which reads the tutorial's state.
    player.updateTutorialProgress(player.tutorialStep);
    const bool teaches = startLesson(mode);
    // A lesson goes before the warning, as both would claim the player's next press; the plain
    // mode shows no warning either.
    const bool warns = !teaches && mode != MainPageMode::Plain &&
                       SummonRoad::warnIfBoxOverfull(this, kFullBoxPopup);
    // The warning has shown the first popup itself.
    if (!warns) onNextPopup();
    return true;
}

bool MainPage::isNight(std::int64_t time) {
    // Shifts the time to the server's zone and takes the second of the day. Seven o'clock sharp,
    // 25200, is already day, and 19 o'clock sharp, 68400, still is; 68401 is night. The shifted
    // time must not be negative, or the remainder would be negative too and count as night.
    const std::int64_t secondOfDay = (time + kServerZoneOffset) % 86400;
    return secondOfDay < 7 * 3600 || secondOfDay > 19 * 3600;
}

void MainPage::onEnterTransitionDidFinish() {
    // Waiting for the end of the transition matters: until then the previous scene is still being
    // drawn and holds on to its textures.
    BaseUI::onEnterTransitionDidFinish();
    TextureCache::sharedInstance().removeUnusedTextures();
}

void MainPage::addVillage() {
    const auto village = spriteOrBlank("bg_mainpage.png");
    village->setColor(isNight(Clock::now()) ? Color(110, 175, 245) : kWhite);
    village->setAnchorPoint(anchor::kBottomLeft);
    // Fits the picture to the screen's height and leaves the surplus width for scrolling: a height
    // of 640 on a screen of 960 gives a scale of 1.5. A blank sprite may have no height, and
    // dividing by it must be avoided.
    if (village->getHeight() > 0) village->setScale(getHeight() / village->getHeight());

    scrollView_ = addChild(ScrollView::create(getContentSize()), -1);
    // Puts back the offset that scrollViewDidScroll saved, so the village opens where the player
    // left it. The delegate is set only further down, so this set-up is not reported to it.
    scrollView_->setContentOffset(launchMemory<Point, MainPage>());
    scrollView_->setContainerSize(village->getContentSize() * village->getScale());
    scrollView_->setDirection(ScrollDirection::Horizontal);
    scrollView_->setDelegate(this);
    scrollView_->getContainer()->addChild(village);
    addPlaces(village);
    addAltar(village);
}

void MainPage::addPlaces(Sprite* village) {
    // Each item receives the whole list along with its own place, so all the glows must exist
    // before the first item is made, and a place without a glow still needs an entry to keep the
    // indices aligned.
    std::vector<Ref<Sprite>> glows;
    for (const PlaceData& data : kPlaces) {
        glows.push_back(data.glow ? placePicture(village, data.glow, data.glowAt.x, data.glowAt.y)
                                  : village->addChild(Sprite::create()));
        glows.back()->setScaleX(data.glowScale.x);
        glows.back()->setScaleY(data.glowScale.y);
        CustomItem::pulse(glows.back());
    }

    Menu* menu = scrollView_->getContainer()->addChild(createMenu());
    // The menu lies in the scroll container and not in the scaled village, so centres and sizes
    // have to be scaled by hand: at 1.5 the quests' centre moves from x = 130 to 195.
    const float scale = village->getScale();
    for (const PlaceData& data : kPlaces) {
        // The size before the push is the index of the new item, which is why places_[kQuests]
        // later finds the right button.
        const auto place = static_cast<Place>(places_.size());
        const auto item =
            createNode<CustomItem>(data.size * scale, getStringWithKey(data.labelKey), place, glows,
                                   [this, place](MenuItem*) { goTo(place); });
        if (place == kMarket) addDiscountMark(item->labelBox(), 0.15, 0.9);
        places_.push_back(placeAt(menu, item, data.centre * scale));
    }
}

Ref<Menu> MainPage::createMenu() const {
    const auto menu = ScrollViewMenu::create(scrollView_);
    // The sound belongs to the menu, which is why the picture buttons placed in such a menu clear
    // their own.
    menu->touchEndedSoundName = style::kClickSound;
    return menu;
}

void MainPage::addMessageButton() {
    const auto& player = UserGameData::sharedInstance();
    // Capturing player by reference is sound although the local name ends with this method: it
    // refers to the shared instance itself.
    const auto button = pictureButton("btn_mainpage_message.png", 0, [this, &player](MenuItem*) {
        sendRequest(GetPublicMessageList::getAPI(player.playerIdText),
                    &MainPage::onAPIGetPublicMessageListResponse);
    });
    button->clickSoundName.clear();
    placeAt(
        slideFromLeft(addChild(createMenu())), button,
        {10 + button->getWidth() / 2, getHeight() - style::kTitleBarTop - button->getHeight() / 2});
    addCountBadge(button, player.publicMessages.size(), 0.9, 0.8);
    if (!player.publicMessages.empty())
        button->runAction(AnimationHelper::createSometimesShakeForever(3, 0.1f, 3.46f));
}

void MainPage::addBar() {
    Sprite* bar =
        slideFromBottom(placePicture(this, "mainpage_bar.png", 0, 0, anchor::kBottomLeft));
    Menu* menu = bar->addChild(createMenu());
    const auto addButton = [&](const char* picture, int tag, double x, MenuCallback callback) {
        const auto button = pictureButton(picture, tag, std::move(callback));
        button->clickSoundName.clear();
        return placeAt(menu, button, bar->getContentSize().at(x, 0.05), anchor::kBottom);
    };
    // Builds a callback that captures the place by value, as it runs long after addBar has
    // returned.
    const auto leadingTo = [this](Place place) {
        return [this, place](MenuItem*) { goTo(place); };
    };

    addDiscountMark(addButton("btn_mainpage_shop.png", 2, 0.08, leadingTo(kMarket)), 0.45, 1);
    // Kept because the team and mix lessons point at this button instead of the camp in the
    // village.
    campButton_ = addButton("btn_mainpage_camp.png", 3, 0.26, leadingTo(kMonsters));
    addButton("btn_mainpage_quest.png", 4, 0.5, leadingTo(kQuests));
    addCountBadge(addButton("btn_mainpage_pub.png", 5, 0.74, leadingTo(kPub)),
                  UserGameData::sharedInstance().pendingFriends.size(), 0.85, 0.85);
    addButton("btn_mainpage_settings.png", 6, 0.92,
              [this](MenuItem*) { replaceSceneWithAnimation(SettingPage::scene()); });
}

void MainPage::addNewsStrip() {
    const std::string& title = UserGameData::sharedInstance().noticeTitle;
    if (title.empty()) return;
    const auto line = createMarqueeLine(title, 0.05f);
    const auto strip =
        MenuItem::create({getWidth(), line->getHeight() * 1.3}, handler(this, &MainPage::showNews));
    strip->setTag(1);
    strip->addChild(LayerColor::create({kBlack, 140}, strip->getContentSize()));
    runMarquee(strip, line);
    placeAt(slideFromBottom(addChild(createMenu())), strip, {getWidth() / 2, 200});
}

bool MainPage::startLesson(MainPageMode mode) {
    const auto& player = UserGameData::sharedInstance();
    const int step = player.tutorialStep;
    // Outside steps 1 to 5 the only lesson left is the summon, offered after a win that has just
    // finished the tutorial. The result tells init whether a lesson is under way.
    if (step < 1 || step > 5)
        return mode == MainPageMode::AfterWin && player.tutorialJustFinished && startSummonLesson();

    MenuLesson lesson(this, MenuLesson::Mask::Dark);
    constexpr Point kFinger{0.5, 0.6};
    // Being at the right step is not enough: the flag must be set and the player must have what
    // the lesson needs. If not, the code falls through and points at the quests.
    const bool aboutTeams = step == kTeamLessonStep && player.shouldShowTeamEditTutorial &&
                            canTakeTeamLesson(player.teams);
    const bool aboutMixing =
        step == kMixLessonStep && player.shouldShowMixTutorial && canTakeMixLesson();
    if (aboutTeams || aboutMixing) {
        // When the button cannot be pointed at, no text is queued either, and init is free to give
        // its warning.
        if (!lesson.pointAtButton(campButton_, kFinger)) return false;
        queuePopup(TutorialAlertPopup::create(
            this, getHeight() / 2,
            getStringWithKey(aboutTeams ? "Tutorial_3_To_Camp" : "Tutorial_4_To_Mix")));
        return true;
    }

    // The quests lie at the far left of the village, so a remembered offset could have them out of
    // sight.
    scrollView_->setContentOffset({});
    if (!lesson.pointAtButton(places_[kQuests], kFinger)) return false;
    static_cast<CustomItem*>(places_[kQuests])->clickSoundName = style::kClickSound;
    // Only the first step explains itself and can be skipped; the later ones merely point. The tag
    // lets didDismissWithButtonIndex recognise the popup.
    if (step == 1)
        queuePopup(TutorialWithSkipPopup::create(this, getHeight() / 2,
                                                 getStringWithKey("Tutorial_1_Start_Game")),
                   kSkipPopup);
    return true;
}

bool MainPage::startSummonLesson() {
    auto& player = UserGameData::sharedInstance();
    // The lesson needs the price in gems and a box that is not overfull. A box that is exactly
    // full passes: 50 monsters in 50 slots are accepted, 51 are not.
    if (player.gem < SummonRoad::kGemPrice || std::ssize(player.monsters) > player.maxMonsterSlot)
        return false;
    // Drops news that is still pending, so that it does not open by itself at the next chance.
    player.shouldShowNotice = false;
    teachesSummon_ = true;
    // Centres the altar before the lesson points at it. On a screen 640 wide with the altar at x =
    // 675 the offset is 320 - 675 = -355, which shifts the village to the left.
    scrollView_->setContentOffset({getWidth() / 2 - places_[kSummon]->getPositionX(), 0});
    if (!MenuLesson(this, MenuLesson::Mask::Dark).pointAtButton(places_[kSummon], {0.5, 0.35}))
        return false;
    static_cast<CustomItem*>(places_[kSummon])->clickSoundName = style::kClickSound;
    queuePopup(TutorialAlertPopup::create(this, getHeight() / 2,
                                          getStringWithKey("Tutorial_0_Draw_Gem_Before")));
    return true;
}

void MainPage::scrollViewDidScroll(ScrollView* view) {
    ScrollViewHelper::stopScrollAnimationIfReachBounds(view);
    // Stored after the bounds have been dealt with, and on every scroll, so no separate step is
    // needed when the page is left.
    launchMemory<Point, MainPage>() = view->getContentOffset();
}

void MainPage::goTo(Place place) {
    // While the box is overfull neither opens; the warning is then already on screen, and its
    // answer arrives in didDismissWithButtonIndex under kFullBoxPopup. The other places stay open.
    if ((place == kQuests || place == kSummon) &&
        SummonRoad::warnIfBoxOverfull(this, kFullBoxPopup))
        return;
    switch (place) {
        case kQuests: return QuestMap::replaceSceneIfAPISuccess(this);
        case kMarket: return replaceSceneWithAnimation(GemsShop::scene());
        case kSummon: return SummonRoad::offerGemSummon(this, kGemPopup, kSpecialGemPopup);
        case kMonsters: return replaceSceneWithAnimation(MonstersShop::scene(false));
        case kPub: return replaceSceneWithAnimation(PubFriend::scene());
        case kEncyclopedia: return replaceSceneWithAnimation(MonsterCollection::scene());
        case kMisc: return replaceSceneWithAnimation(MiscShop::scene());
    }
}

void MainPage::showNews() {
    showPopup(WebViewPopup::createNoticePopup(this, getStringWithKey("News"),
                                              UserGameData::sharedInstance().noticeContent));
}

void MainPage::onStatBarButtonPressed(Node* button) {
    // A press on the clan badge is swallowed here; the other buttons of the status bar keep the
    // base's behaviour.
    if (tagOf(button) != StatusBar::kClanBadge) BaseUI::onStatBarButtonPressed(button);
}

void MainPage::didDismissWithButtonIndex(Node* popup, Node* button) {
    const int choice = tagOf(button);
    // The lesson leaves nothing but the summon to press, and the server may refuse that for good.
    const bool gaveUp =
        dynamic_cast<RetryConnectionPopup*>(popup) && choice == IndividualPopup::kCancel;
    if (teachesSummon_ && gaveUp) goHome();

    switch (tagOf(popup)) {
        case kSkipPopup:
            if (choice != TutorialWithSkipPopup::kSkip) break;
            // Step 0 lies outside the range that startLesson teaches, so the page opened next does
            // not point at the quests again.
            UserGameData::isDisableTutorial = true;
            UserGameData::sharedInstance().updateTutorialProgress(0);
            goHome();
            break;
        case kFullBoxPopup: SummonRoad::followFullBoxChoice(this, choice); break;
        // The two offers differ only in their popup; a confirmation sends the same gem summon for
        // either.
        case kGemPopup:
        case kSpecialGemPopup:
            if (choice == IndividualPopup::kConfirm)
                SummonRoad::request(this, SummonRoad::Summon::Gem);
            break;
    }
    // Reached whatever was chosen, since the popups queued by init appear one at a time and each
    // dismissal has to call up the next.
    onNextPopup();
}

void MainPage::onAPIGetPublicMessageListResponse(const JSONRequestData& request,
                                                 const std::string& error,
                                                 const std::string& body) {
    const auto answer = acceptAnswer<GetPublicMessageList>(request, error, body);
    if (!answer) return;
    postUserGameDataUpdated();
    // The messages have to be stored before the scene changes, because MessageBox::scene() is
    // given none of them.
    UserGameData::sharedInstance().updatePublicMessageList(answer->publicMessageList);
    replaceSceneWithAnimation(MessageBox::scene());
}

}  // namespace emberlyn
