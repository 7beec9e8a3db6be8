/*
 * Tests buying gems, both in the store itself and in the panel that opens over a popup or a lost
 * battle when the gems do not suffice. A purchase goes from the price button through the store's
 * confirmation to the server's verification, and its gems must be credited once even if that
 * answer is lost. The tests compare three balances: the server's wallet, player() and, during a
 * battle, the battle's own total. Wallet, stamina and box size are set before the login, because
 * that is how they reach the game.
 */
#include "battle_scene/GameScene.h"
#include "data/TextHelpers.h"
#include "desktop/WebView.h"
#include "engine/scene/Sprite.h"
#include "screens/home/MainPage.h"
#include "shop/DrawGemPopup.h"
#include "shop/DrawMonster.h"
#include "shop/GamePlayGemShopScene.h"
#include "shop/MiscShop.h"
#include "shop/MonstersShop.h"
#include "support/BattleFixture.h"
#include "support/GameTest.h"

namespace emberlyn {
namespace {

using local_server::Breakage;

// Any text here makes the summon popup show a web view; an empty one gives the plain popup.
constexpr char kAnnouncement[] = "<h2>巨龍祭</h2><p>本週五星魔物的出現率加倍！</p>";

class GemStore : public GameTest {
protected:
    // The stamina of 1 leaves something to refill. The account is stored because gemsOnServer
    // looks it up.
    void logInWith(local_server::Wallet wallet) {
        account = server().createAccount();
        server().setWallet(account.playerId, wallet);
        server().setStamina(account.playerId, 1);
        logIn(account);
    }
    int gemsOnServer() { return server().accountState(account.playerId).wallet.gems; }
    void pressRow(int row) {
        runSeconds(0.3);
        tap(find<MenuItem>(find<ListScreen>()->table()->cellAtIndex(row)));
    }

    /// Buys the second pack; the first verification is carried out, but its answer is lost.
    void buyWithALostAnswer() {
        // The server carries out the purchase and the game does not learn of it, so the retry
        // sends one that is already credited. Hence two requests but one credit.
        server().breakNextAnswer(Breakage::Lost, "PurchaseAndroidProduct");
        const int requests = server().requestCount("PurchaseAndroidProduct");
        const int before = gemsOnServer();
        press("US$4.99");
        confirmPurchase();
        pressKey("Retry");
        runSeconds(1);
        EXPECT_EQ(server().requestCount("PurchaseAndroidProduct"), requests + 2);
        // The pack holds 6 gems. Starting from 0, a balance of 6 to 11 means one credit, while 12
        // or more would mean two.
        EXPECT_GE(gemsOnServer(), before + 6);
        EXPECT_LT(gemsOnServer(), before + 12);
        EXPECT_EQ(player().gem, gemsOnServer());
    }
    /// From a gem popup that the player cannot pay, through the panel, to the payment.
    void payThroughThePanel(const std::string& confirmKey, const std::string& picture) {
        runSeconds(0.5);
        screenshot(picture);
        pressKey(confirmKey);
        pressKey("Buy");
        buyWithALostAnswer();
        EXPECT_EQ(find<GamePlayGemShopScene>(), nullptr);
        pressKey(confirmKey);
        runSeconds(0.5);
    }

    /// Until the offer to continue for gems has opened the panel.
    void loseABattle() {
        battle = makeBattle({{}}, {{{.attack = 1'000'000, .coolDown = 1}}});
        show(GameScene::sceneWithGameData(battle, false));
        // Waits for the player's turn, so that the defeat is set on a battle that has finished
        // starting up.
        waitUntil("a turn", [&] { return battle->gameState == GameState::PlayerTurn; });
        runSeconds(1);
        // The defeat is made by hand: no hit points, the matching state, and one step of the game
        // flow to act on it.
        battle->setCurrentHP(0);
        battle->gameState = GameState::PlayerDead;
        find<Game>()->gameFlowAction();
        pressKey("Continue");
        runSeconds(0.5);
        pressKey("Continue");
        pressKey("Buy");
    }

    local_server::Account account;
    // The same object that the scene plays, held here so that a test can change the state and read
    // the gem total.
    Ref<GameData> battle;
};

TEST_F(GemStore, CreditsAPurchaseOnceAndACancelledOneNever) {
    logInWith({});
    server().breakNextAnswer(Breakage::BadJson, "GetPurchaseGemList");
    show(GemsShop::scene());
    waitForText("2004");
    pressKey("Retry");
    press("US$0.99");
    cancelPurchase();
    pressKey("OK");
    // A cancelled purchase must not even ask for verification.
    EXPECT_EQ(server().requestCount("PurchaseAndroidProduct"), 0);
    buyWithALostAnswer();
    screenshot("gem_store");
    expectSameAsFreshLogin();
}

TEST_F(GemStore, AnOfferMarksOnlyItsLargerPacksAndAListThatCannotBeShownCanBeAskedAgain) {
    logInWith({});
    server().setMaintenance(true);
    show(GemsShop::scene());
    waitForText(getStringWithKey("Our_server_is_under_maintenance"));
    EXPECT_EQ(findButton("US$0.99"), nullptr);
    server().setMaintenance(false);
    // An offer of three packs, which the store refuses to show, unlike the six packs offered
    // further down.
    server().setGemOffer({1, 6, 12}, "");
    pressKey("Retry");
    waitForText(formatString(getStringWithKey("Unable_to_load_gem_list"), "2005"));
    EXPECT_EQ(findButton("US$0.99"), nullptr);

    server().setGemOffer({1, 6, 15, 30, 60, 100}, "巨龍祭：寶石加量！");
    pressKey("Retry");
    waitForText("巨龍祭");
    runSeconds(0.5);
    screenshot("gem_store_offer");
    // Counts only the badges that are visible, so the result depends on how far the list is
    // scrolled: 1 at the top, 2 at the bottom.
    const auto badges = [this] {
        return std::ranges::count_if(findAll<Sprite>(), [](const Sprite* sprite) {
            return sprite->isShown() && sprite->getPictureName() == "icon_discount_tc.png";
        });
    };
    EXPECT_EQ(badges(), 1);
    EXPECT_TRUE(showsText("15"));
    EXPECT_FALSE(showsText(formatString(getStringWithKey("Unable_to_load_gem_list"), "2005")));
    drag({320, 300}, {320, 900});
    runSeconds(1);
    EXPECT_TRUE(showsText("100"));
    EXPECT_EQ(badges(), 2);
}

TEST_F(GemStore, ThePanelOverALostBattleCreditsTheBattleAndOffersToContinue) {
    logInWith({});
    loseABattle();
    buyWithALostAnswer();
    // The wallet was empty, so the running battle must now know of 6 gems, or it could not accept
    // them for continuing.
    EXPECT_EQ(battle->playerTotalGemBeforeGameStart, 6);
    EXPECT_EQ(find<GamePlayGemShopScene>(), nullptr);
    waitUntil("the offer", [this] { return findButton(getStringWithKey("Continue")) != nullptr; });
}

// As over a battle that was resumed at launch: the player's state is not there to be changed.
TEST_F(GemStore, ThePanelBeforeALoginCreditsOnlyTheBattle) {
    logInWith({});
    // Cleared after the login, so the account exists on the server while the game regards its
    // player state as not loaded.
    UserGameData::isInitialized = false;
    // Moves the server's clock away from the game's. Without this, a purchase answer that wrongly
    // adjusted clockOffset could go unnoticed.
    server().advanceTime(1000);
    const std::int64_t clockOffset = player().clockOffset;
    loseABattle();
    waitForText("US$4.99");
    press("US$4.99");
    confirmPurchase();
    waitUntil("the panel to close", [this] { return !find<GamePlayGemShopScene>(); });
    EXPECT_EQ(battle->playerTotalGemBeforeGameStart, 6);
    EXPECT_EQ(gemsOnServer(), 6);
    // The gems are on the server and in the battle, but the player state, which is not loaded,
    // stays untouched.
    EXPECT_EQ(player().gem, 0);
    EXPECT_EQ(player().clockOffset, clockOffset);
    waitUntil("the offer", [this] { return findButton(getStringWithKey("Continue")) != nullptr; });
}

TEST_F(GemStore, ThePanelScrollsAndOutlastsAFailureWithoutBuyingUnderItsPopup) {
    logInWith({});
    show(MiscShop::scene());
    pressRow(MiscShop::kRefill);
    pressKey("Refill");
    pressKey("Buy");
    waitForText("US$0.99");
    drag({200, 350}, {200, 800});
    press("US$49.99");
    cancelPurchase();
    waitForText(getStringWithKey("ALERT_PURCHASE_FAIL"));
    runSeconds(0.5);
    // While the failure popup is open, none of the packs in view may be pressed through it.
    for (const char* price : {"US$19.99", "US$34.99", "US$49.99"})
        EXPECT_EQ(findButton(price), nullptr) << price;
    pressKey("OK");
    runSeconds(1);
    ASSERT_NE(find<GamePlayGemShopScene>(), nullptr);
    // The OK must close the popup only, and not also press the pack beneath it and ask for a new
    // purchase.
    EXPECT_EQ(findButton(getStringWithKey("Desktop_Store_Buy")), nullptr);

    press("US$49.99");
    confirmPurchase();
    waitUntil("the panel to close", [this] { return !find<GamePlayGemShopScene>(); });
    EXPECT_GE(player().gem, 85);
    // The popup under the panel was built before the purchase, so its balance has to be renewed.
    EXPECT_TRUE(showsText(getStringWithKey("Colon") + std::to_string(player().gem)));
    expectSameAsFreshLogin();
}

TEST_F(GemStore, ThePanelPaysForARefill) {
    logInWith({});
    show(MiscShop::scene());
    pressRow(MiscShop::kRefill);
    payThroughThePanel("Refill", "refill_popup");
    EXPECT_EQ(player().sp, player().maxSp);
    screenshot("refill_thanks");
    pressKey("OK");
    runSeconds(0.5);
    screenshot("misc_shop");
    // The refill has filled the stamina, so a second try must be turned down with a message
    // instead of being sold.
    pressRow(MiscShop::kRefill);
    waitForText(getStringWithKey("Your_SP_already_full"));
    expectSameAsFreshLogin();
}

TEST_F(GemStore, ThePanelPaysForTheLastExpansion) {
    account = server().createAccount();
    // One expansion below the maximum: it adds 5 places, from 595 to 600, after which no more is
    // sold.
    server().setBoxSize(account.playerId, 595);
    logIn(account);
    show(MiscShop::scene());
    pressRow(MiscShop::kExpansion);
    payThroughThePanel("Expand", "expand_popup");
    EXPECT_EQ(player().maxMonsterSlot, 600);
    pressKey("OK");
    pressRow(MiscShop::kExpansion);
    waitForText(getStringWithKey("Your_Monster_Camp_already_reaches_the_maximum_capacity"));
    expectSameAsFreshLogin();
}

TEST_F(GemStore, ThePanelPaysForASummonWithOrWithoutAnAnnouncement) {
    for (const bool announced : {false, true}) {
        // A new account in each round, since the first round spends its gems. Two gems are too few
        // for a summon.
        logInWith({.gems = 2});
        player().gemDrawPopup = announced ? kAnnouncement : "";
        show(MonstersShop::scene(false));
        runSeconds(0.3);
        tap(find<MonstersShop>()->table()->cellAtIndex(MonstersShop::kGemSummon));
        EXPECT_EQ(find<desktop::WebView>() != nullptr, announced);
        payThroughThePanel("Summon_Once", announced ? "summon_special_popup" : "summon_popup");
        waitFor<DrawMonster>();
        expectSameAsFreshLogin();
    }
}

TEST_F(GemStore, ThePanelBlocksWhatIsUnderItAndTheAnnouncementReturnsWhenUncovered) {
    logInWith({});
    player().gemDrawPopup = kAnnouncement;
    show(MainPage::scene(MainPageMode::Plain));
    find<ScrollView>()->setContentOffset({-350, 0});
    pressKey("Summon");
    pressKey("Summon_Once");
    // The web view must go while another popup covers it, and come back each time that popup is
    // closed.
    EXPECT_EQ(find<desktop::WebView>(), nullptr);
    pressKey("Buy");
    waitForText("US$4.99");
    screenshot("gem_panel");
    EXPECT_EQ(findButton(getStringWithKey("Summon_Once")), nullptr);
    press("btn_close_gold.png");
    waitFor<desktop::WebView>();

    // Back brings up a question over the announcement, which hides the web view once more until it
    // is answered with No.
    Director::sharedInstance().pressBackKey();
    EXPECT_EQ(find<desktop::WebView>(), nullptr);
    pressKey("No");
    waitFor<desktop::WebView>();
}

TEST_F(GemStore, TheNoticeOfTooFewGemsHidesTheButtonsOfThePopupUnderIt) {
    logInWith({.gems = 2});
    show(MonstersShop::scene(false));
    runSeconds(0.3);
    tap(find<MonstersShop>()->table()->cellAtIndex(MonstersShop::kGemSummon));
    runSeconds(0.5);
    auto* summon = find<DrawGemPopup>();
    const std::string once = getStringWithKey("Summon_Once");
    // Searches only inside the summon popup, because the notice and the panel have buttons of
    // their own; the gem panel even uses the same close picture.
    const auto showsOwnButtons = [&] {
        return std::ranges::count(shownTexts(summon), once) == 1 &&
               findPicture("btn_close_gold.png", summon) != nullptr;
    };
    EXPECT_TRUE(showsOwnButtons());
    for (const char* answer : {"Not_Now", "Buy"}) {
        SCOPED_TRACE(answer);
        pressKey("Summon_Once");
        runSeconds(0.6);
        screenshot("summon_short_of_gems");
        EXPECT_FALSE(showsOwnButtons());
        pressKey(answer);
        runSeconds(0.5);
        // Only the answer Buy opens the panel, which has to be closed before the popup under it
        // can show its buttons again.
        if (find<GamePlayGemShopScene>()) press("btn_close_gold.png");
        runSeconds(0.5);
        EXPECT_TRUE(showsOwnButtons());
    }
}

}  // namespace
}  // namespace emberlyn
