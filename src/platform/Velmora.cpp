/*
 * Gives the game plain values and actions for the device, mostly by forwarding to QVAndroidBridge.
 * Missing texts become empty strings here, so callers need not handle an optional. The paths
 * excluded from backup are kept in this file instead, and the push registration gathers its values
 * from the player's data and the configuration.
 */
#include "platform/Velmora.h"

#include "data/Configuration.h"
#include "data/Localization.h"
#include "data/UserGameData.h"
#include "platform/QVAndroidBridge.h"

namespace emberlyn {

std::string Velmora::getDeviceID() {
    return QVAndroidBridge::getDeviceID().value_or("");
}

std::string Velmora::getTimeZoneID() {
    return QVAndroidBridge::getTimeZoneID().value_or("");
}

std::string Velmora::getAppVersion() {
    return QVAndroidBridge::getAppVersion().value_or("");
}

std::string Velmora::getAppVersionNumOnly() {
    return QVAndroidBridge::getAppVersionNumOnly().value_or("");
}

std::string Velmora::getCountry() {
    return QVAndroidBridge::getCountry().value_or("");
}

std::string Velmora::getDeviceLanguage() {
    return QVAndroidBridge::getDeviceLanguage();
}

std::string Velmora::getCurrentDevice() {
    // A fixed text; the platform side is not asked.
    return "android";
}

void Velmora::openURLWithAddressStr(const std::string& url) {
    QVAndroidBridge::openURLWithAddressStr(url);
}

bool Velmora::openFacebookPage(const std::string& address) {
    return QVAndroidBridge::openFacebookPage(address);
}

void Velmora::deviceKeepScreenOn(bool keepOn) {
    QVAndroidBridge::deviceKeepScreenOn(keepOn);
}

bool Velmora::stringContainsPunc(const std::string& text) {
    return QVAndroidBridge::stringContainsPunc(text);
}

bool Velmora::stringContainsEmoji(const std::string& text) {
    return QVAndroidBridge::stringContainsEmoji(text);
}

void Velmora::setLocalPushWithFullSPRequiredSecond(int seconds) {
    QVAndroidBridge::setLocalPushWithFullSPRequiredSecond(seconds);
}

void Velmora::startPurchasingProgressWithProductID(const std::string& productId) {
    QVAndroidBridge::startPurchasingProgressWithProductID(productId);
}

void Velmora::getProductInfoWithProductIDs(const std::vector<std::string>& productIds) {
    QVAndroidBridge::getProductInfoWithProductIDs(productIds);
}

namespace {

// The set is built on first use, so it is ready even for a call made while other static objects
// are being set up.
std::set<std::string>& excludedFromBackup() {
    static std::set<std::string> paths;
    return paths;
}

}  // namespace

bool Velmora::IOSaddSkipBackupAttributeToItemAtURL(const std::string& path) {
    // Adding a path again leaves the one entry as it is, and the answer is still true.
    excludedFromBackup().insert(path);
    return true;
}

const std::set<std::string>& Velmora::pathsExcludedFromBackup() {
    // This is the live set and not a copy, so paths added later show up through a reference taken
    // earlier.
    return excludedFromBackup();
}

void Velmora::androidRegisterServerPush() {
    const std::string& playerId = UserGameData::sharedInstance().playerIdText;
    // Leaves before anything is sent, so no registration goes out with an empty player id.
    if (playerId.empty()) return;
    const Configuration& configuration = Configuration::sharedInstance();
    // The order has to follow the parameters of registerServerPush. The language comes from
    // getRequestLanguage and not from getDeviceLanguage, which gives "en" for everyone.
    QVAndroidBridge::registerServerPush(
        configuration.requestUrl(), configuration.apiUser, configuration.apiPassword,
        getRequestLanguage(), configuration.pushSender, "AndroidUpdatePushToken", playerId);
}

}  // namespace emberlyn
