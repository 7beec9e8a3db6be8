/*
 * Checks what the game asks of the platform and what it makes of missing replies. A fake side
 * records each call and gives the prepared answers, so the tests set answers, call the wrappers
 * and then read the recorded arguments.
 */
#include "data/Configuration.h"
#include "data/TextHelpers.h"
#include "data/UserGameData.h"
#include "platform/KXWebView.h"
#include "platform/Velmora.h"
#include "support/FakePlatformSide.h"
#include "support/StageTest.h"

namespace emberlyn {
namespace {

using Arguments = std::vector<PlatformArgument>;
using namespace std::string_literals;

class BridgeTest : public StageTest {
protected:
    std::shared_ptr<FakePlatformSide> side = FakePlatformSide::install();
};

TEST_F(BridgeTest, WhatIsMissingYieldsNothing) {
    side->answers["stringContainsEmoji"] = true;
    side->answers["stringContainsPunc"] = std::nullopt;
    // One positive reply is enough, even though the punctuation question gets none.
    EXPECT_TRUE(isPunct("😀"));
    EXPECT_EQ(Velmora::getCountry(), "");
    EXPECT_EQ(Velmora::getDeviceID(), "device-1");

    setPlatformSide(nullptr);
    // Without a platform side the results fall back to false, an empty id and "en".
    EXPECT_FALSE(isPunct("😀"));
    EXPECT_EQ(Velmora::getDeviceID(), "");
    EXPECT_EQ(Velmora::getDeviceLanguage(), "en");
}

TEST_F(BridgeTest, LongProductIdsReachTheStoreWholeAndInOrder) {
    // The 300 characters would reveal a cut at a fixed buffer size.
    const std::vector<std::string> ids = {std::string(300, 'z'), "a"};
    Velmora::getProductInfoWithProductIDs(ids);
    Velmora::startPurchasingProgressWithProductID(ids[0]);
    EXPECT_EQ(side->callsOf("getProductInfoWithProductIDs").at(0).arguments, Arguments{ids});
    EXPECT_EQ(side->callsOf("startPuchasingProgressWithProductID").at(0).arguments,
              Arguments{ids[0]});
}

TEST_F(BridgeTest, PushIsRegisteredOnceThereIsAPlayer) {
    Configuration::sharedInstance() = {"https://game.example", "user", "pass", "key", "123"};
    Velmora::androidRegisterServerPush();
    // Without a player nothing is sent. The later updatePlayerInfo() triggers the registration by
    // itself.
    EXPECT_TRUE(side->calls.empty());

    PlayerInfo info;
    info.player_id = 42;
    UserGameData::sharedInstance().updatePlayerInfo(info);
    const PlatformCall call = side->callsOf("registerServerPush").at(0);
    EXPECT_EQ(call.arguments, (Arguments{"https://game.example/api/request.do"s, "user"s, "pass"s,
                                         "tc"s, "123"s, "AndroidUpdatePushToken"s, "42"s}));
    // In a JNI signature each object type ends in a semicolon, so seven text arguments give seven.
    EXPECT_EQ(std::ranges::count(call.signature, ';'), 7);
}

TEST_F(BridgeTest, TheWebViewLoadsEvenWhenItCannotBePlaced) {
    // No value stands for a failed call. It is logged, and the page must still be loaded
    // afterwards.
    side->answers["displayWebView"] = std::nullopt;
    KXWebView().showWebViewWithString("<p>火</p>", 10.9f, 20.5f, 300.99f, 400.2f);

    ASSERT_EQ(side->calls.size(), 2u);
    // Fractions are cut off, not rounded: 10.9 becomes 10 and 300.99 becomes 300.
    EXPECT_EQ(side->calls[0].arguments, (Arguments{10, 20, 300, 400}));
    EXPECT_EQ(side->calls[1].method, "loadHTMLString");
    EXPECT_EQ(side->calls[1].instanceGetter, "getJavaActivity");
    EXPECT_TRUE(logged("displayWebView"));
}

}  // namespace
}  // namespace emberlyn
