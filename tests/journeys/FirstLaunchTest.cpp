#include "content/ContentDownloadLayer.h"
#include "content/ImageFolder.h"
#include "desktop/WebView.h"
#include "engine/Files.h"
#include "screens/account/SelectUser.h"
#include "screens/account/TapStart.h"
#include "support/GameTest.h"

namespace emberlyn {
namespace {

using FirstLaunch = GameTest;

TEST_F(FirstLaunch, LeadsThroughTheTermsAndTheDownloadToTheAccountChoice) {
    launch();
    waitFor<TapStart>();
    runSeconds(1);
    tap(Point(320, 500));
    auto* terms = waitFor<desktop::WebView>();
    runSeconds(0.5);
    screenshot("terms");
    const float top = terms->getContentOffset().y;
    drag({320, 500}, {320, 700});
    EXPECT_GT(terms->getContentOffset().y, top);

    server().breakNextAnswer(local_server::Breakage::HttpError, "GetMonsterMasterList");
    press("同意");
    waitFor<ContentDownloadLayer>();
    EXPECT_EQ(find<desktop::WebView>(), nullptr);
    waitForText("25%");
    screenshot("download");
    waitForText(getStringWithKey("Retry"));
    EXPECT_TRUE(showsText("75%"));
    screenshot("download_failed");
    pressKey("Retry");
    waitFor<SelectUser>();
    EXPECT_TRUE(Files::exists(ImageFolder::path() + "/mon60.png"));
}

}  // namespace
}  // namespace emberlyn
