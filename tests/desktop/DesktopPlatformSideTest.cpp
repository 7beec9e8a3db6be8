#include "desktop/Device.h"
#include "desktop/WebView.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/Label.h"
#include "platform/FacebookLayer.h"
#include "platform/IAPProductPrice.h"
#include "platform/PurchaseReceiver.h"
#include "platform/Velmora.h"
#include "support/GameTest.h"
#include "ui/WebOverlay.h"
#include "ui/WebViewPopup.h"

namespace emberlyn {
namespace {

using testing::ElementsAre;

/// A screen that keeps what the platform side answers.
struct Listener final : Node, PurchaseReceiver {
    // Keeps a copy of the record, so receipts of several purchases can be compared after the store
    // has closed.
    void androidInAppPurchaseDidSuccess(const PurchaseRecord& purchase) override {
        purchases.push_back(purchase);
    }
    // Overrides nothing: it is handed over as a member pointer, and its signature has to match
    // what callGraphAPI takes.
    void didGraphAPIResponse(const std::string&, const std::string&, const std::string& answer) {
        socialId = FacebookManager::getFacebookIdFromResponse(answer);
    }

    std::vector<PurchaseRecord> purchases;
    std::string socialId;
};

using Desktop = GameTest;

// The device ID has to be the same on a second call. The zone comes back without the leading colon
// of TZ, and the country is the part of the locale between the underscore and the dot, so
// zh_TW.UTF-8 gives TW.
TEST_F(Desktop, KnowsItsDeviceAndItsCharacters) {
    EXPECT_EQ(Velmora::getDeviceID().size(), 32u);
    EXPECT_EQ(Velmora::getDeviceID(), Velmora::getDeviceID());
    setenv("TZ", ":Asia/Taipei", 1);
    setenv("LC_ALL", "zh_TW.UTF-8", 1);
    EXPECT_EQ(Velmora::getTimeZoneID(), "Asia/Taipei");
    EXPECT_EQ(Velmora::getCountry(), "TW");

    // Spaces, digits and Chinese characters count as neither kind. The full-width comma and the
    // underscore count as punctuation, and a flag, which is two regional indicator characters,
    // counts as an emoji.
    const std::tuple<const char*, bool, bool> texts[] = {{"火龍 abc 123", false, false},
                                                         {"火，龍", true, false},
                                                         {"a_b", true, false},
                                                         {"火😀", false, true},
                                                         {"🇹🇼", false, true}};
    for (const auto& [text, punctuation, emoji] : texts) {
        EXPECT_EQ(Velmora::stringContainsPunc(text), punctuation) << text;
        EXPECT_EQ(Velmora::stringContainsEmoji(text), emoji) << text;
    }
}

TEST_F(Desktop, OpensOnlyWebAddresses) {
    for (const char* address : {"http://a.example/?b=c;d", "b.example/page", "file:///etc/passwd",
                                "javascript:x", "/bin/sh", ""}) {
        Velmora::openURLWithAddressStr(address);
    }
    EXPECT_THAT(openedAddresses, ElementsAre("http://a.example/?b=c;d", "https://b.example/page"));
}

TEST_F(Desktop, TheStoreListsPricesAndDeliversOnlyConfirmedPurchasesToTheTopmostShop) {
    launch();
    EXPECT_EQ(IAPProductPrice::sharedInstance().productPrices().size(), 6u);
    Listener* screen = show(makeRef<Listener>());
    // The panel sits two levels below the screen, which is a purchase receiver too, so a purchase
    // could reach either one.
    Listener* panel = screen->addChild(Node::create())->addChild(makeRef<Listener>());

    // The same pack is bought, cancelled and bought again, which must leave two records and no
    // trace of the middle round.
    for (const bool confirms : {true, false, true}) {
        Velmora::startPurchasingProgressWithProductID("ek_packgems2");
        screenshot("store");
        confirms ? confirmPurchase() : cancelPurchase();
        // The answer gets two frames to arrive before the next purchase starts.
        runFrames(2);
    }
    EXPECT_TRUE(screen->purchases.empty());
    // Stops the test here on a wrong count, since the lines below index both records.
    ASSERT_EQ(panel->purchases.size(), 2u);
    EXPECT_EQ(panel->purchases[0].productId, "ek_packgems2");
    // Two purchases of one product still carry different receipts, and a receipt must not turn up
    // in the log.
    EXPECT_NE(panel->purchases[0].receipt, panel->purchases[1].receipt);
    EXPECT_FALSE(logged(panel->purchases[0].receipt));
}

TEST_F(Desktop, TheStoreNamesAndPricesAPackAsTheGemStoreShowsIt) {
    launch();
    // Builds the expected title from the translated gem name, so the check holds in whichever
    // language is loaded. For ek_packgems2 the number is 6, for ek_packgems4 it is 30.
    const auto packOf = [](int gems) {
        return getStringWithKey("Magic_Gems") + " x " + std::to_string(gems);
    };
    Velmora::startPurchasingProgressWithProductID("ek_packgems2");
    EXPECT_TRUE(showsText(packOf(6)));
    EXPECT_TRUE(showsText("US$4.99"));
    EXPECT_FALSE(showsText("ek_packgems"));
    cancelPurchase();

    // Until the store has named its prices, those in US dollars.
    IAPProductPrice::sharedInstance().setProductPrices({});
    // The fallback price is written with a space after US, unlike the store's US$4.99 above, so
    // the text also tells which source was used.
    Velmora::startPurchasingProgressWithProductID("ek_packgems4");
    EXPECT_TRUE(showsText(packOf(30)));
    EXPECT_TRUE(showsText("US $22.99"));
    cancelPurchase();
}

TEST_F(Desktop, TheSocialNetworkAnswersTheLatestAskerBehindAWaitLayer) {
    Node* root = show(Node::create());
    Listener* first = root->addChild(makeRef<Listener>());
    Listener* second = root->addChild(makeRef<Listener>());
    // Both ask before a frame has run, so the second request takes the place of the first and the
    // first listener hears nothing.
    for (Listener* asker : {first, second})
        FacebookLayer::callGraphAPI(asker, &Listener::didGraphAPIResponse, "/me", {});
    // The test itself put no button in this corner, so one found there belongs to the layer that
    // covers the stage during the wait.
    EXPECT_NE(buttonAt({10, 10}), nullptr);
    EXPECT_EQ(second->socialId, "");
    runFrames();
    EXPECT_EQ(first->socialId, "");
    EXPECT_EQ(second->socialId, desktop::socialId());
    // The layer hung below its asker and has to be gone once the answer is delivered.
    EXPECT_EQ(find<FacebookLayer>(second), nullptr);
}

TEST_F(Desktop, TheWebViewShowsPagesWithoutScriptAndOpensLinks) {
    show(Node::create());
    const Rect area(50, 300, 500, 400);
    WebOverlay overlay;
    overlay.showHtml(
        "<script>secret()</script><p>你好 world</p><p><a href='https://a.example/'>link</a></p>",
        area);
    // The script's source must not show up as text, and a link appears by its label without the
    // address.
    EXPECT_THAT(shownTexts(), ElementsAre("你好 world", "link"));
    EXPECT_EQ(find<desktop::WebView>()->getWorldBoundingBox(), area);
    runFrames();
    tap(find<Label>());
    EXPECT_THAT(openedAddresses, ElementsAre("https://a.example/"));

    // The same overlay takes the next page without a remove in between.
    overlay.showUrl(server().helpUrl(), area);
    runFrames();
    EXPECT_GT(shownTexts().size(), 10u);
    overlay.showUrl(server().endpoint() + "/nothing", area);
    // The page is fetched from the server, so the text is waited for. A failed load shows a
    // translated message in place of the page.
    waitForText(getStringWithKey("Desktop_Page_Unavailable"));
    overlay.remove();
    EXPECT_EQ(find<desktop::WebView>(), nullptr);

    // Ten characters fill a line of this page; the full stop goes down with the last of them.
    overlay.showHtml("<p>一二三四五六七八九十。「好」</p>", {0, 0, 264, 300});
    // The first line holds nine characters though ten would fit, because 十 moves down to keep 。
    // from starting a line.
    EXPECT_THAT(shownTexts(), ElementsAre("一二三四五六七八九", "十。「好」"));
    overlay.remove();
}

TEST_F(Desktop, ThePackagedTermsLieInTheirPopupsBox) {
    // The first argument is null, and pressing the agree button further down must still close the
    // popup.
    show(Node::create())
        ->addChild(WebViewPopup::createTNCPopup(nullptr, getStringWithKey("TNC_title"),
                                                "ozt_tnc_android_20141107.html"));
    runFrames();
    screenshot("web_view_page");
    auto* page = find<desktop::WebView>();
    ASSERT_NE(page, nullptr);
    EXPECT_GT(shownTexts(page).size(), 5u);
    const Rect box = findPicture(style::kMessageBox)->getWorldBoundingBox();
    const Rect area = page->getWorldBoundingBox();
    // The page shares the centre of the message box to within 3 units and is lower than it, which
    // leaves room inside the box above and below.
    EXPECT_NEAR(area.center().x, box.center().x, 3);
    EXPECT_NEAR(area.center().y, box.center().y, 3);
    EXPECT_LT(area.size.height, box.size.height);

    press(getStringWithKey("TNC_agree"));
    EXPECT_EQ(find<desktop::WebView>(), nullptr);
}

}  // namespace
}  // namespace emberlyn
