/*
 * Assembles the game's ready-made popups. Each public factory gets a popup with its board from
 * withBoard, adds text, pictures and amounts at fractions of the board's size, adds the buttons
 * and returns the popup for the caller to show. No button is given a callback of its own, so a
 * press closes the popup and the delegate tells the choices apart by the button's tag. Most
 * figures arrive as arguments and are only displayed; the monster grid looks its monsters up in
 * UserGameData.
 */
#include "ui/IndividualPopup.h"

#include <algorithm>

#include "content/MonsterImageManager.h"
#include "data/TimeHelpers.h"
#include "data/UserGameData.h"
#include "ui/Toolkit.h"

namespace emberlyn {
namespace {

constexpr Color kPriceColor{255, 255, 127};

/// Two rows of five around the middle of the lower box.
void addMonsterGrid(Node* board, const std::vector<int>& playerMonsterIds) {
    constexpr int kColumns = 5;
    const int count = std::min(static_cast<int>(playerMonsterIds.size()), 2 * kColumns);
    for (int i = 0; i < count; ++i) {
        const PlayerMonster monster =
            UserGameData::sharedInstance().getUserMonsterByPlayerMonsterId(playerMonsterIds[i]);
        const auto icon = MonsterImageManager::getMonsterIconAndFrame(monster.monster_id,
                                                                      monster.element_main_id);
        // The index still advances, so a monster without an icon leaves its cell empty and the
        // others keep their places.
        if (!icon) continue;
        icon->setScale(0.795f);
        // Steps are fractions of the icon's size, counted from the middle column and from between
        // the rows. Index 0 lies 1.26 widths left and 0.355 heights up; index 7 is column 2 of the
        // second row, so 0 across and 0.355 down. The integer division i / kColumns is what picks
        // the row.
        const Point offset =
            icon->getContentSize().at(0.63 * (i % kColumns - 2), 0.71 * (0.5 - i / kColumns));
        placeAt(board, icon, board->getContentSize().at(0.5, 0.3) + offset);
    }
}

// Here today counts from 0 to 6. Days up to and including it get the gold frame and a tick, and it
// alone gets the turning light. A negative value matches no day and leaves the whole week silver
// and unticked.
void addBonusWeek(Node* board, int today) {
    struct Day {
        const char* reward;
        Point place;
    };
    static constexpr Day kWeek[] = {
        {"dailybonus_onecoin.png", {0.28, 0.65}},    {"dailybonus_twocoins.png", {0.5, 0.65}},
        {"dailybonus_threecoins.png", {0.72, 0.65}}, {"dailybonus_fourcoins.png", {0.2, 0.33}},
        {"dailybonus_twofp.png", {0.4, 0.33}},       {"dailybonus_threefp.png", {0.6, 0.33}},
        {"dailybonus_gem.png", {0.8, 0.33}}};

    for (int i = 0; i < std::ssize(kWeek); ++i) {
        const Point at = board->getContentSize().at(kWeek[i].place.x, kWeek[i].place.y);
        const auto add = [&](const char* picture, Point shift = {}) {
            return placeAt(board, spriteOrBlank(picture), at + shift);
        };
        // The frame, light and reward of a day share one centre, so the order of these calls
        // matters: the frame goes in first, and the tick last of the pictures.
        add(i <= today ? "dailybonus_frame_gold.png" : "dailybonus_frame_silver.png");
        if (i == today) {
            add("dailybonus_rotatebg.png")->runAction(AnimationHelper::createTurningForever(10));
        }
        add(kWeek[i].reward);
        if (i <= today) add("dailybonus_tick.png", {20, -40});
        placeAt(board, numberLabel(formatString(getStringWithKey("Day_xxx"), iToS(i + 1)), 30),
                at + Point(0, -85));
    }
}

Ref<Sprite> bonusIcon(BonusCongratulationsType type) {
    // There is no default case, so a compiler that checks enum switches can point out a new bonus
    // type that lacks an icon here.
    switch (type) {
        case BonusCongratulationsType::Coins: return Sprite::create("coin_bonus.png");
        case BonusCongratulationsType::FriendPoints: return Sprite::create("fp_coin.png");
        case BonusCongratulationsType::Gems: return Sprite::create("gem_noslots.png");
    }
    return nullptr;
}

void addTurningLight(Node* board, Color tint, float angle) {
    Sprite* light = placePicture(board, "effect_rotatebg.png", 0.5, 0.48);
    light->setScale(0.6f);
    // About three quarters opaque, so that two lights at the same spot both show.
    light->setOpacity(191);
    light->setColor(tint);
    light->runAction(AnimationHelper::createTurningForever(5, angle));
}

/// A long price is set smaller, so that it stays in its box.
float priceFontSize(const std::string& price) {
    // std::ssize is signed, so a short price gives a negative number that max raises to 0; an
    // unsigned size would wrap round to a huge one. Each character past the fifth takes off 5%:
    // five characters give 70, seven give 70 * 0.9 = 63. The size would reach zero at 25
    // characters.
    const auto excess = std::max<std::ptrdiff_t>(std::ssize(price) - 5, 0);
    return static_cast<float>(70 * (1 - 0.05 * excess));
}

// Works on a finished button because an empty callback passed to addLeftButton or addRightButton
// would be replaced by the one that closes the popup. Clearing it afterwards leaves a button that
// does nothing. The reddish colour is set as the colour at rest, so it survives a press and
// release.
void disableUnless(bool affordable, CustomMenuItemSprite* button) {
    if (affordable) return;
    button->setCallback({});
    button->setOriginalColor({127, 63, 63});
}

}  // namespace

// The board is added here so that the factories can go straight on to messages and buttons, which
// need it.
Ref<IndividualPopup> IndividualPopup::withBoard(BasePopupDelegate* delegate,
                                                const std::string& title, const std::string& box,
                                                const std::string& picture) {
    auto popup = createNode<IndividualPopup>(delegate);
    popup->addBoard(title, box, picture);
    return popup;
}

void IndividualPopup::addClanCrest(const std::string& clanCode, double y) {
    // The code doubles as the picture's file name, as in "corvane.png". Any other code, an empty
    // one included, adds nothing, so no missing picture is requested.
    if (clanCode == "corvane" || clanCode == "phoenix") {
        placePicture(board(), clanCode + ".png", 0.5, y);
    }
}

Ref<IndividualPopup> IndividualPopup::createTextPopup(BasePopupDelegate* delegate,
                                                      const std::string& title,
                                                      const std::string& message) {
    auto popup = withBoard(delegate, title);
    popup->addMessage(message);
    popup->addLongButton(getStringWithKey("OK"), kNoTag);
    return popup;
}

Ref<IndividualPopup> IndividualPopup::createErrorPopup(BasePopupDelegate* delegate,
                                                       const std::string& title,
                                                       const std::string& message,
                                                       const std::string& code) {
    auto popup = withBoard(delegate, title);
    popup->addMessage(message);
    popup->addErrorCode(code);
    popup->addLongButton(getStringWithKey("Cancel"), kCancel);
    return popup;
}

Ref<IndividualPopup> IndividualPopup::createMessageBoxDetailPopup(BasePopupDelegate* delegate,
                                                                  const std::string& title,
                                                                  const std::string& body) {
    // The board's heading is fixed, and the message's own title goes inside the box, above the
    // dividing line.
    auto popup = withBoard(delegate, getStringWithKey("Message"));
    Node* board = popup->board();
    place(board, paragraphLabel(title, 36, {480, 100}), 0.5, 0.69);
    place(board, NodeHelper::createColorBar({kWhite, 255}, {127, 127, 127, 255}, {490, 4}), 0.5,
          0.63);
    place(board, paragraphLabel(body, 30, {480, 300}), 0.5, 0.38);
    // There are two ways out, which the delegate can see from the button: the cross has tag 0 and
    // the long button kConfirm.
    popup->addCloseButton();
    popup->addLongButton(getStringWithKey("calm"), kConfirm);
    return popup;
}

Ref<IndividualPopup> IndividualPopup::createConfirmPopup(BasePopupDelegate* delegate,
                                                         const std::string& title,
                                                         const std::string& message,
                                                         const std::string& leftLabel,
                                                         const std::string& rightLabel) {
    auto popup = withBoard(delegate, title);
    popup->addMessage(message);
    popup->addLeftButton(leftLabel, kCancel);
    popup->addRightButton(rightLabel, kConfirm);
    return popup;
}

Ref<IndividualPopup> IndividualPopup::createUseGemPopup(
    BasePopupDelegate* delegate, const std::string& title, const std::string& message,
    const std::string& item, int cost, int gemsOwned, const std::string& firstLabel,
    const std::string& secondLabel) {
    auto popup = withBoard(delegate, title, style::kPriceBox);
    popup->addMessage(message);
    popup->addPrice(item, "gem_outofsp.png", numberLabel(" x " + iToFS(cost), 80));
    popup->addBalance("gem_outofsp.png", 0.2f, iToS(gemsOwned));
    // These tags are plain numbers, with 1 on the left and 0 on the right, so a delegate has to
    // test for them and not for kCancel or kConfirm. The cost is not compared with gemsOwned here;
    // both buttons report whatever the balance.
    popup->addLeftButton(firstLabel, 1);
    popup->addRightButton(secondLabel, 0);
    return popup;
}

Ref<IndividualPopup> IndividualPopup::createConfirmSellMonsterPopup(BasePopupDelegate* delegate,
                                                                    int coins) {
    auto popup = withBoard(delegate, getStringWithKey("Sell"));
    popup->addMessage(getStringWithKey("Are_you_sure_to_sell_these_Monsters"));
    // The box goes in before the amount, which is placed at the same height and has to lie on top
    // of it.
    popup->addDetailBox(0.9f, 0.7f, 0.45);
    popup->addAmount(Sprite::create("coin_bonus.png"), numberLabel("+" + iToFS(coins), 72), 0.5,
                     0.45);
    popup->addLeftButton(getStringWithKey("Cancel"), kCancel);
    popup->addRightButton(getStringWithKey("Sell"), kConfirm);
    return popup;
}

Ref<IndividualPopup> IndividualPopup::createSelectRareMaterialPopup(
    BasePopupDelegate* delegate, const std::vector<int>& playerMonsterIds) {
    // The board gets no box of its own, as two separate ones follow: the upper behind the message,
    // the lower behind the grid. Each is added before what it holds.
    auto popup = withBoard(delegate, getStringWithKey("Notice"), "");
    popup->addDetailBox(0.98f, 0.82f, 0.665);
    popup->addMessage(getStringWithKey("You_have_picked_some_rare_monsters"));
    popup->addDetailBox(0.98f, 1.3f, 0.3);
    addMonsterGrid(popup->board(), playerMonsterIds);
    // As in createUseGemPopup, the left button has tag 1 and the right one 0.
    popup->addLeftButton(getStringWithKey("Cancel"), 1);
    popup->addRightButton(getStringWithKey("Confirm"), 0);
    return popup;
}

Ref<IndividualPopup> IndividualPopup::createConfirmClanPopup(BasePopupDelegate* delegate,
                                                             const std::string& clanCode) {
    auto popup = withBoard(delegate, "");
    popup->addMessage(getStringWithKey("Do_you_confirm_your_Clan_selection"));
    popup->addClanCrest(clanCode, 0.4);
    popup->addLeftButton(getStringWithKey("Cancel"), kCancel);
    // The empty braces keep the default closing callback; they are there only to reach the font
    // size.
    popup->addRightButton(getStringWithKey("Confirm"), kConfirm, {}, 30);
    return popup;
}

Ref<IndividualPopup> IndividualPopup::createDrawFpPopup(BasePopupDelegate* delegate,
                                                        const std::string& title, int price,
                                                        int balance) {
    auto popup = withBoard(delegate, getStringWithKey("Summon_By_FP"), "", "bg_popup_drawfp.png");
    Node* board = popup->board();
    place(board, titleLabel(title, 44, style::kGold), 0.5, 0.71);
    place(board, titleLabel(getStringWithKey("Summon_Once") + ":", 40), 0.5, 0.57);

    const auto coin = spriteOrBlank("fp_coin.png");
    coin->setScale(1.5f);
    // The extra width leaves a gap before the number.
    coin->setContentSize({coin->getWidth() * 1.25, coin->getHeight()});
    popup->addAmount(coin, numberLabel(" X " + iToFS(price), 80, kPriceColor), 0.5, 0.4);

    place(board, titleLabel(getStringWithKey("Your_current_FP_balance"), 36), 0.16, 0.13,
          anchor::kBottomLeft);
    place(board, numberLabel(iToFS(balance), 38, kPriceColor), 0.7, 0.165);
    popup->addCloseButton();
    // Ten summons need ten times the price, and an exact balance is enough. With a price of 300
    // and a balance of 2500, ten would cost 3000 and are refused, while one is allowed. The
    // product is 64 bits wide because ten times a large int price could overflow.
    disableUnless(balance >= std::int64_t{10} * price,
                  popup->addLeftButton(getStringWithKey("Summon_Ten"), kSummonTen));
    disableUnless(balance >= price,
                  popup->addRightButton(getStringWithKey("Summon_Once"), kSummonOnce));
    return popup;
}

Ref<IndividualPopup> IndividualPopup::createFullMonsterSlotPopup(BasePopupDelegate* delegate,
                                                                 int owned, int boxSize) {
    auto popup = withBoard(delegate, getStringWithKey("Your_Camp_Is_Full"));
    popup->addMessage(getStringWithKey("You_dont_have_enough_room_for_more_monsters"));
    // The text starts at the top left of its area, so a centre just below the board's lower edge
    // still brings this line onto the board, over the count.
    popup->addMessage(getStringWithKey("Current_Camp"), 32, -0.03);
    const Node* count = place(popup->board(), numberLabel(iToFS(owned), 34, {255, 63, 63}), 0.13,
                              0.17, anchor::kBottomLeft);
    // Placed after the first label, so the limit moves along when the owned number gets longer.
    placeAfter(count, numberLabel(" / " + iToFS(boxSize), 34));
    popup->addCloseButton();
    popup->addButton(style::kThirdButton, 0.18, getStringWithKey("Expand"), kExpand);
    popup->addButton(style::kThirdButton, 0.49, getStringWithKey("Mix"), kMix);
    popup->addButton(style::kThirdButton, 0.8, getStringWithKey("Sell"), kSell);
    return popup;
}

Ref<IndividualPopup> IndividualPopup::createBuyMissionPopup(BasePopupDelegate* delegate,
                                                            const std::string& questName, int price,
                                                            int coinsOwned,
                                                            std::int64_t secondsOpen) {
    auto popup = withBoard(delegate, getStringWithKey("Buy_Quest"), style::kPriceBox);
    // The three lines share one area size and start at its top, so lowering the centre by 0.08
    // each time, from 0.45 to 0.37 and 0.29, spaces them evenly.
    popup->addMessage(getStringWithKey("Buy_Quest_Confirm"), 34);
    popup->addMessage(questName, 34, 0.37);
    place(popup->board(),
          ShadowLabelTTF::create("(" + sToEffectiveBattleTimeLeftString(secondsOpen) + ")",
                                 style::kNumberFont, 34, style::kMessageArea, HAlign::Left,
                                 VAlign::Top),
          0.5, 0.29);
    // Kept apart from the label because its length sets the font size; the " x " in front is not
    // counted.
    const std::string priceText = iToFS(price);
    popup->addPrice(getStringWithKey("Required") + ":", "coin_bonus.png",
                    numberLabel(" x " + priceText, priceFontSize(priceText), kPriceColor));
    popup->addBalance("icon_coin_text.png", 1, iToFS(coinsOwned));
    popup->addLeftButton(getStringWithKey("Cancel"), kCancel);
    popup->addRightButton(getStringWithKey("Buy"), kConfirm);
    return popup;
}

Ref<IndividualPopup> IndividualPopup::createPlayTimeBonusPopup(BasePopupDelegate* delegate,
                                                               int days) {
    auto popup = withBoard(delegate, getStringWithKey("Play_Time_Bonus"));
    const auto unit = plainLabel(formatString("%s !", getStringWithKey("Days")), 78);
    // The atlas picture holds cells of 60 by 76 starting at '0', so the text may use only
    // characters the picture has from there on.
    popup->addAmount(LabelAtlas::create(iToS(days), "labelatlas_number_bonus.png", {60, 76}, '0'),
                     unit, 0.5, 0.68);
    // This has to follow addAmount, which lays out the icon and the label; the nudge is relative
    // to the position found there.
    unit->setPosition(unit->getPosition() + Point(10, -5));
    popup->addMessage(
        formatString(getStringWithKey("You_have_played_this_game_for_days"), iToFS(days)), 30,
        0.25);
    popup->addLongButton(getStringWithKey("Get_Reward"), 0);
    return popup;
}

Ref<IndividualPopup> IndividualPopup::createBonusCongratulationsPopup(BasePopupDelegate* delegate,
                                                                      const std::string& title,
                                                                      BonusCongratulationsType type,
                                                                      int amount) {
    auto popup = withBoard(delegate, title, style::kDetailBox);
    placePicture(popup->board(), localizedPicture("word_congratulations_"), 0.5, 0.72);
    popup->addMessage(getStringWithKey("Your_Reward"), 34, 0.26);
    // The type affects the icon alone; the heading and the amount come from the caller.
    popup->addAmount(bonusIcon(type), numberLabel(" X " + iToFS(amount), 72), 0.5, 0.43);
    popup->addLongButton(getStringWithKey("OK"), 0);
    return popup;
}

Ref<IndividualPopup> IndividualPopup::createDailyRewardSummaryPopup(BasePopupDelegate* delegate,
                                                                    int friendPoints) {
    auto popup = withBoard(delegate, getStringWithKey("Daily_Reward_Summary"));
    popup->addMessage(getStringWithKey("Your_current_FP_balance"), 40);
    popup->addDetailBox(0.9f, 0.7f, 0.45);
    popup->addAmount(Sprite::create("fp_coin.png"),
                     numberLabel(" X " + iToFS(friendPoints), 62, {138, 210, 227}), 0.5, 0.45);
    popup->addLongButton(getStringWithKey("OK"), 0);
    return popup;
}

Ref<IndividualPopup> IndividualPopup::createDailyBonusPopup(BasePopupDelegate* delegate,
                                                            int loginDay) {
    auto popup = withBoard(delegate, getStringWithKey("Daily_Login_Bonus"));
    // Turns a login count from 1 into a place in a repeating week: day 1 gives 0, day 7 gives 6,
    // day 8 starts again at 0 and day 10 gives 2. A loginDay of 0 gives -1, which marks no day.
    addBonusWeek(popup->board(), (loginDay - 1) % 7);
    popup->addLongButton(getStringWithKey("OK"), 0);
    return popup;
}

Ref<IndividualPopup> IndividualPopup::createNorvikWarResultPopup(BasePopupDelegate* delegate,
                                                                 const std::string& winningClan,
                                                                 bool rewarded) {
    auto popup = withBoard(delegate, "", "");
    Node* board = popup->board();
    // The lights go in first so that the heading and the crest lie over them. They share a centre
    // and have opposite angles.
    addTurningLight(board, kWhite, -360);
    addTurningLight(board, {255, 255, 0}, 360);
    placePicture(board, "word_norvikwar.png", 0.5, 0.74);
    popup->addClanCrest(winningClan, 0.48);
    // The caption is a child of the banner, so its place is measured on the banner and not on the
    // board.
    place(placePicture(board, "banner_pvp.png", 0.5, 0.18),
          plainLabel(getStringWithKey("Won_Yesterday_Clan_War"), 38, style::kGold));
    // The reward changes only the caption. The tag is kConfirm either way, so the delegate cannot
    // tell the two cases apart by the button.
    popup->addLongButton(getStringWithKey(rewarded ? "Get_Reward_Norvik" : "Confirm"), kConfirm);
    return popup;
}

}  // namespace emberlyn
