// The game's end of the JVM test: it plays the screens, and compares what arrives as UTF-8.

#include <jni.h>

#include "engine/scene/Director.h"
#include "platform/FacebookManager.h"
#include "platform/IAPProductPrice.h"
#include "platform/KXWebView.h"
#include "platform/PurchaseReceiver.h"
#include "platform/QVAndroidBridge.h"
#include "platform/jni/JavaText.h"

using namespace emberlyn;

namespace {

// The first two characters take three UTF-8 bytes each and the last takes four, ten in all. In a
// Java string the last is a surrogate pair, which JNI's modified UTF-8 spells with six bytes, so
// text that skipped the conversion would not compare equal.
const std::string kText = "火龍😀";
std::string failures;
// Answers are appended as they arrive, so comparing the whole text checks their order as well as
// their content.
std::string heard;

void expect(bool holds, const std::string& what) {
    if (!holds) failures += what + "; ";
}

struct Shop final : Node, PurchaseReceiver {
    void androidInAppPurchaseDidSuccess(const PurchaseRecord& purchase) override {
        heard += "purchase " + purchase.productId + " " + purchase.receipt + " " +
                 purchase.signature + ";";
    }
};

}  // namespace

extern "C" JNIEXPORT void JNICALL Java_BridgeTest_callOut(JNIEnv*, jclass) {
    // Often enough for leaked local references to be noticed.
    for (int i = 0; i < 100; ++i) expect(QVAndroidBridge::getDeviceID() == kText, "a text result");
    expect(QVAndroidBridge::stringContainsEmoji(kText), "a true result");
    expect(!QVAndroidBridge::stringContainsEmoji(""), "a false result");
    expect(!QVAndroidBridge::getCountry(), "a null result");
    // JNI forbids most calls while an exception is pending, so the calls below also depend on this
    // one having been cleared.
    expect(!QVAndroidBridge::getTimeZoneID(), "a method that throws");
    expect(!QVAndroidBridge::openFacebookPage(kText), "a missing method");
    KXWebView().showWebViewWithString(kText, 1.9f, 2, 3, 4);
    FacebookManager::callGraphAPI(
        [](const auto& error, const auto& token, const auto& answer) {
            heard += "graph " + error + token + " " + answer + ";";
        },
        FacebookManagerConfig::ME, FacebookManagerConfig::ME_PERMISSIONS);
    Director::sharedInstance().replaceScene(Scene::createWith(makeRef<Shop>()));
}

// Call it after callOut, once both answers have arrived. A missing, repeated or swapped answer
// makes the text differ, and the report then quotes what was heard.
extern "C" JNIEXPORT jstring JNICALL Java_BridgeTest_failures(JNIEnv* env, jclass) {
    expect(heard == "graph token " + kText + ";purchase pack " + kText + " signed;",
           "answers: " + heard);
    expect(IAPProductPrice::sharedInstance().productPrices() == std::vector<std::string>{kText, ""},
           "prices");
    expect(Director::sharedInstance().getFrameSize() == Size(720, 1280),
           "the first surface's size");
    return jni::toJava(env, failures);
}
