/*
 * Lists the monster screens and opens the one whose row is touched; the two summon rows go through
 * a popup first. Time-limited offers are worked out once in init and kept for the cells to show.
 * Popups are told apart by tag when they close, and the summons themselves are handed to
 * SummonRoad. During two steps of the tutorial the screen also points the player at a row or at
 * the back button.
 */
#include "shop/MonstersShop.h"

#include "app/SoundHelper.h"
#include "data/TimeHelpers.h"
#include "data/UserGameData.h"
#include "engine/graphics/TextureCache.h"
#include "monsters/MonsterBox.h"
#include "monsters/MonsterRules.h"
#include "monsters/MonsterTeam.h"
#include "monsters/SelectEvolution.h"
#include "monsters/SelectMixTarget.h"
#include "monsters/SellingMonster.h"
#include "shop/MiscShop.h"
#include "shop/SummonRoad.h"
#include "tutorial/MenuLesson.h"
#include "ui/Toolkit.h"

namespace emberlyn {
namespace {

// Rows that name no tint take the default one; the two summon rows bring their own.
struct RowData {
    const char* icon;
    const char* labelKey;
    Color tint{225, 150, 34};
};

// Indexed by MonstersShop::Row, so an entry moved here must move in the enum as well.
constexpr RowData monstersShopData[] = {
    {"icn_monsters_team.png", "Manage_Your_Team"},
    {"icn_monsters_drawfp.png", "Summon_Monster_FP", {249, 109, 32}},
    {"icn_monsters_drawgem.png", "Summon_Monster_Gems", {35, 195, 225}},
    {"icn_monsters_upgrade.png", "Mix_Power_Up"},
    {"icn_monsters_revolution.png", "Evolve"},
    {"icn_monsters_sellmonster.png", "Sell"},
    {"icn_monsters_monsterbox.png", "Monster_Camp"},
};

// Tags given to the popups on opening and read back in didDismissWithButtonIndex.
enum Popup { kFriendPointPopup = 0, kGemPopup = 1, kSpecialGemPopup = 2, kFullBoxPopup = 3 };

}  // namespace

bool MonstersShop::init(bool check) {
    ScrollMemory& memory = launchMemory<ScrollMemory, MonstersShop>();
    auto& player = UserGameData::sharedInstance();
    // Both offers are ready before the list is set up, because fillCell reads them. They are not
    // worked out again while the screen lives, so the time left stays as it was on opening.
    gemOffer_ = offerOf(player.gemDrawMessage, player.gemDrawStart, player.gemDrawEnd);
    friendPointOffer_ = offerOf(player.fptDrawMessage, player.fptDrawStart, player.fptDrawEnd);
    player.updateTutorialProgress(player.tutorialStep);

    initCounter("character_monstersshop.png", memory);
    Node* titleBar = addTitleBar(getStringWithKey("Monsters"), handler(this, &BaseUI::goHome));
    addCornerButton(getStringWithKey("Misc"), 1,
                    [this](MenuItem*) { replaceSceneWithAnimation(MiscShop::scene()); });
    addStatusBar();

    // The warning waits until no tutorial step is running, so that it can't cover a lesson.
    if (check && player.tutorialStep <= 0) SummonRoad::warnIfBoxOverfull(this, kFullBoxPopup);
    if (player.tutorialStep == kTeamLessonStep || player.tutorialStep == kMixLessonStep)
        startLesson(titleBar);
    return true;
}

// The start belongs to the offer and the end does not. With start 100 and end 200, time 100 gives
// 100 seconds left, 199 gives one, and 200 gives an empty offer, whose row shows no text.
MonstersShop::Offer MonstersShop::offerOf(const std::string& message, std::int64_t start,
                                          std::int64_t end) {
    const std::int64_t now = UserGameData::sharedInstance().currentGameTime();
    return start <= now && now < end ? Offer{message, sToTimeLeftString(end - now)} : Offer();
}

void MonstersShop::onEnterTransitionDidFinish() {
    CounterScreen::onEnterTransitionDidFinish();
    // Done after the transition has finished.
    TextureCache::sharedInstance().removeUnusedTextures();
}

void MonstersShop::fillCell(TableView*, TableViewCell* cell, int index) {
    const RowData& row = monstersShopData[index];
    Sprite* plate = addPlate(cell, row.tint, row.icon);
    addRowText(plate, getStringWithKey(row.labelKey));
    // Only the summon rows carry an offer; the others are complete here.
    if (index != kFriendPointSummon && index != kGemSummon) return;

    constexpr Color kOfferColor{252, 244, 0};
    const Offer& offer = index == kGemSummon ? gemOffer_ : friendPointOffer_;
    addRowText(plate, offer.message, 30, {0.55, 0.75})->setTextColor(kOfferColor);
    addRowText(plate, offer.timeLeft, 26, {0.65, 0.28}, true)->setTextColor(kOfferColor);
}

// Has three outcomes. If the lesson of this step is no longer to be shown, the back button is
// pointed out; if it is due and the player can take it, its row is; if it is due but can't be
// taken, nothing happens.
void MonstersShop::startLesson(Node* titleBar) {
    const auto& player = UserGameData::sharedInstance();
    const bool aboutTeams = player.tutorialStep == kTeamLessonStep;
    MenuLesson lesson(this);
    if (!(aboutTeams ? player.shouldShowTeamEditTutorial : player.shouldShowMixTutorial)) {
        lesson.pointAtBackButton(titleBar);
    } else if (aboutTeams ? canTakeTeamLesson(player.teams) : canTakeMixLesson()) {
        // Counted from the top, wherever the list was left.
        const int row = aboutTeams ? kTeams : kMix;
        // The minimum offset shows the top of the list, and each row adds one cell height. kTeams
        // is row 0 and stays at the top, while kMix is row 3 and moves the list by three cells.
        table()->setContentOffset({0, table()->minContainerOffset().y + row * kCellSize.height});
        lesson.pointAtRow(table(), row, aboutTeams ? 2 : 3,
                          [this, row](MenuItem*) { openRow(row); }, {0.7, 0.5});
    }
}

// Reached from a touched cell and from the lesson's pointer, so both ways play the sound and pass
// the same checks.
void MonstersShop::openRow(int row) {
    const auto& player = UserGameData::sharedInstance();
    SoundHelper::sharedInstance().playSoundEffect(style::kClickSound);
    // An overfull box stops both summons before any price is offered. The other rows stay open,
    // since mixing and selling are among the ways to make room.
    if ((row == kFriendPointSummon || row == kGemSummon) &&
        SummonRoad::warnIfBoxOverfull(this, kFullBoxPopup))
        return;
    switch (row) {
        case kTeams:
            return replaceSceneWithAnimation(
                MonsterTeam::scene(true, player.currentTeamIndex, player.teams));
        case kFriendPointSummon:
            showPopup(IndividualPopup::createDrawFpPopup(this, player.fptDrawMessage,
                                                         SummonRoad::kFriendPointPrice, player.fpt),
                      kFriendPointPopup);
            return;
        case kGemSummon: return SummonRoad::offerGemSummon(this, kGemPopup, kSpecialGemPopup);
        case kMix: return replaceSceneWithAnimation(SelectMixTarget::scene());
        case kEvolve: return replaceSceneWithAnimation(SelectEvolution::scene());
        case kSell: return replaceSceneWithAnimation(SellingMonster::scene());
        case kBox: return replaceSceneWithAnimation(MonsterBox::scene());
    }
}

// The tags of popup and button together decide what is requested. Both gem popups share one case
// because they differ in looks, not in what confirming means. A button without a case just closes
// the popup.
void MonstersShop::didDismissWithButtonIndex(Node* popup, Node* button) {
    using SummonRoad::Summon;
    const int choice = tagOf(button);
    switch (tagOf(popup)) {
        case kFriendPointPopup:
            if (choice == IndividualPopup::kSummonTen)
                SummonRoad::request(this, Summon::TenFriendPoints);
            if (choice == IndividualPopup::kSummonOnce)
                SummonRoad::request(this, Summon::FriendPoints);
            break;
        case kGemPopup:
        case kSpecialGemPopup:
            if (choice == IndividualPopup::kConfirm) SummonRoad::request(this, Summon::Gem);
            break;
        case kFullBoxPopup: SummonRoad::followFullBoxChoice(this, choice); break;
    }
    onNextPopup();
}

}  // namespace emberlyn
