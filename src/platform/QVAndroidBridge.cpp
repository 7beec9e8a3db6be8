/*
 * Turns the bridge's methods into static calls on the Java class that kClassName names. They share
 * one helper, which replaces a missing answer with an empty result; text getters then go through
 * asText and yes-or-no questions through askAbout. Each signature has to match both the Java
 * method and the argument list beside it, since nothing here compares them. Purchase and price
 * requests return at once without a result.
 */
#include "platform/QVAndroidBridge.h"

#include <utility>

#include "engine/base/Log.h"
#include "platform/PlatformSide.h"

namespace emberlyn {
namespace {

constexpr char kReturnsText[] = "()Ljava/lang/String;";
constexpr char kTakesText[] = "(Ljava/lang/String;)V";

// A call that could not be made becomes std::monostate, the same value as void or null, so callers
// of this helper cannot tell these cases apart.
PlatformResult call(const char* method, const char* signature,
                    std::vector<PlatformArgument> arguments = {}) {
    return callPlatform({QVAndroidBridge::kClassName, method, signature, std::move(arguments)})
        .value_or(PlatformResult());
}

// Tests the kind and converts nothing: a bool or a number gives no text, just as null does. An
// empty text is still a value.
std::optional<std::string> asText(const PlatformResult& result) {
    if (const auto* text = std::get_if<std::string>(&result)) return *text;
    return std::nullopt;
}

// Compares the whole variant, so the answer must be a bool and true. A missing method gives false,
// the same as a real "no".
bool askAbout(const char* method, const std::string& text) {
    return call(method, "(Ljava/lang/String;)Z", {text}) == PlatformResult(true);
}

}  // namespace

std::optional<std::string> QVAndroidBridge::getDeviceID() {
    return asText(call("getAndroidUDID", kReturnsText));
}

std::optional<std::string> QVAndroidBridge::getCountry() {
    return asText(call("getCountryCode", kReturnsText));
}

std::optional<std::string> QVAndroidBridge::getTimeZoneID() {
    return asText(call("getTimeZoneID", kReturnsText));
}

std::optional<std::string> QVAndroidBridge::getAppVersion() {
    // The Java method takes one text, so an empty one is passed to fit the signature.
    return asText(call("getAppVersion", "(Ljava/lang/String;)Ljava/lang/String;", {std::string()}));
}

std::optional<std::string> QVAndroidBridge::getAppVersionNumOnly() {
    return asText(call("getAppVersionNumOnly", kReturnsText));
}

std::string QVAndroidBridge::getDeviceLanguage() {
    return "en";
}

void QVAndroidBridge::openURLWithAddressStr(const std::string& url) {
    call("openURLWithAddressStr", kTakesText, {url});
}

bool QVAndroidBridge::openFacebookPage(const std::string& address) {
    return askAbout("openFacebookPage", address);
}

void QVAndroidBridge::deviceKeepScreenOn(bool keepOn) {
    call("deviceKeepScreenOn", "(Z)V", {keepOn});
}

bool QVAndroidBridge::stringContainsEmoji(const std::string& text) {
    return askAbout("stringContainsEmoji", text);
}

bool QVAndroidBridge::stringContainsPunc(const std::string& text) {
    return askAbout("stringContainsPunc", text);
}

void QVAndroidBridge::setLocalPushWithFullSPRequiredSecond(int seconds) {
    call("setLocalPushWithFullSPRequiredSecond", "(I)V", {seconds});
}

// The outcome is not known on return; it arrives through StoreAnswers as a success or a failure.
void QVAndroidBridge::startPurchasingProgressWithProductID(const std::string& productId) {
    logDebug("Start Purchase?");
    // The platform side spells its method this way.
    call("startPuchasingProgressWithProductID", kTakesText, {productId});
}

void QVAndroidBridge::getProductInfoWithProductIDs(const std::vector<std::string>& productIds) {
    for (const std::string& id : productIds) logDebug("hi str: {}", id);
    // The inner braces make the whole list one argument, which matches the single String array in
    // the signature.
    call("getProductInfoWithProductIDs", "([Ljava/lang/String;)V", {productIds});
}

void QVAndroidBridge::registerServerPush(const std::string& requestUrl, const std::string& apiUser,
                                         const std::string& apiPassword,
                                         const std::string& language, const std::string& pushSender,
                                         const std::string& action, const std::string& playerId) {
    // All seven arguments are texts, so the signature would still fit if two were swapped. Only
    // their order tells the Java side which is which.
    call("registerServerPush",
         "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;"
         "Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V",
         {requestUrl, apiUser, apiPassword, language, pushSender, action, playerId});
}

void QVAndroidBridge::quitApp() {
    call("quitApp", "()V");
}

void QVAndroidBridge::publishInstall() {
    call("publishInstall", "()V");
}

void QVAndroidBridge::setUpInAppBilling() {
    call("setUpInAppBilling", "()V");
}

void QVAndroidBridge::appToBackground() {
    call("appToBackground", "()V");
}

}  // namespace emberlyn
