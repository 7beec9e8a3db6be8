// What the Java side calls, always on the thread that runs the frames.

#include "app/GameApplication.h"
#include "engine/base/Immortal.h"
#include "engine/scene/Director.h"
#include "engine/services/Files.h"
#include "platform/FacebookManager.h"
#include "platform/KXWebView.h"
#include "platform/StoreAnswers.h"
#include "platform/jni/JavaText.h"
#include "platform/jni/JniPlatformSide.h"

using namespace emberlyn;
using jni::fromJava;

namespace {

// Null until the first nativeInit gets as far as creating the game, and not reset afterwards. A
// pause or resume that comes earlier therefore does nothing.
GameApplication* application = nullptr;

// Asks the activity's class for a folder through a static call. Without a text as the answer, the
// writable path stays as it was.
void useActivitysDataFolder() {
    const auto answer = callPlatform({kJNIPakageName, "getWritablePath", "()Ljava/lang/String;"});
    // Two layers are unwrapped: the optional is empty when the call could not be made, and get_if
    // gives null when the answer is no text, such as the std::monostate of a Java null.
    if (const auto* folder = answer ? std::get_if<std::string>(&*answer) : nullptr)
        Files::setWritablePath(*folder);
}

}  // namespace

extern "C" {

// The virtual machine calls this while it loads the library, so the platform side is installed
// before nativeInit asks it for the data folder.
JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* machine, void*) {
    setPlatformSide(std::make_shared<jni::JniPlatformSide>(machine));
    // Tells the virtual machine which JNI version the library needs; it refuses to load a library
    // that names one it does not support.
    return JNI_VERSION_1_4;
}

// The renderer.

JNIEXPORT void JNICALL Java_com_norvik_emberlyn_Renderer_nativeInit(JNIEnv*, jclass, jint width,
                                                                    jint height) {
    // A surface that is made anew finds the game already running.
    if (application) return;
    // The frame size and the writable path are set before the launch, so the starting game finds
    // both. A later surface's size is not taken over, because the return above comes first.
    Director::sharedInstance().setFrameSize({width, height});
    useActivitysDataFolder();
    application = &immortal<GameApplication>();
    application->applicationDidFinishLaunching();
}

JNIEXPORT void JNICALL Java_com_norvik_emberlyn_Renderer_nativeRunFrame(JNIEnv*, jclass) {
    Director::sharedInstance().runFrame();
}

JNIEXPORT void JNICALL Java_com_norvik_emberlyn_Renderer_nativeOnPause(JNIEnv*, jclass) {
    if (application) application->applicationDidEnterBackground();
}

JNIEXPORT void JNICALL Java_com_norvik_emberlyn_Renderer_nativeOnResume(JNIEnv*, jclass) {
    if (application) application->applicationWillEnterForeground();
}

// The store.

JNIEXPORT void JNICALL Java_com_norvik_velmora_QVAndroidBridge_getPurchaseListSuccessWithInfo(
    JNIEnv* env, jclass, jobjectArray prices) {
    // A null array becomes an empty list, so the notification is still posted.
    StoreAnswers::getPurchaseListSuccessWithInfo(fromJava(env, prices));
}

JNIEXPORT void JNICALL Java_com_norvik_velmora_QVAndroidBridge_inAppPurchaseDidSuccess(
    JNIEnv* env, jclass, jstring productId, jstring receipt, jstring signature) {
    // The braces fill PurchaseRecord in member order: product id, receipt, signature. All three
    // are texts, so a swap would still compile.
    StoreAnswers::inAppPurchaseDidSuccess(
        {fromJava(env, productId), fromJava(env, receipt), fromJava(env, signature)});
}

JNIEXPORT void JNICALL Java_com_norvik_velmora_QVAndroidBridge_inAppPurchaseDidFail(JNIEnv*,
                                                                                    jclass) {
    StoreAnswers::inAppPurchaseDidFail();
}

// Without billing the shops show their fallback prices, and each purchase fails by itself.
JNIEXPORT void JNICALL
Java_com_norvik_velmora_QVAndroidBridge_androidInAppBillingFailedSetup(JNIEnv*, jclass) {}

// The social network.

JNIEXPORT void JNICALL
Java_com_norvik_facebookmanager_FacebookManagerImpAndroid_didGraphAPIResponse(JNIEnv* env, jclass,
                                                                              jstring error,
                                                                              jstring token,
                                                                              jstring answer) {
    // A null from Java becomes "", so the callback cannot tell a missing error, token or answer
    // from an empty one.
    FacebookManager::didGraphAPIResponse(fromJava(env, error), fromJava(env, token),
                                         fromJava(env, answer));
}

}  // extern "C"
