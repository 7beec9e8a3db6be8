/*
 * Declares static calls that reach the device, the store and the push registration through the
 * platform side. Text getters return an optional, which leaves the fallback to the caller; Velmora
 * uses an empty string. Purchases and price lists are only requested here, and their results come
 * back through the store's entry points.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace emberlyn {

/// The methods of the platform side's bridge class. One that is missing yields nothing or false.
class QVAndroidBridge final {
public:
    // The exported functions that begin with Java_com_norvik_velmora_QVAndroidBridge spell out
    // this same class, so a rename has to change both.
    static constexpr char kClassName[] = "com/norvik/velmora/QVAndroidBridge";

    // Nothing means that no text came back, which differs from an empty text.
    static std::optional<std::string> getDeviceID();
    static std::optional<std::string> getCountry();
    static std::optional<std::string> getTimeZoneID();
    static std::optional<std::string> getAppVersion();
    static std::optional<std::string> getAppVersionNumOnly();
    /// Always "en"; the platform side is not asked.
    static std::string getDeviceLanguage();

    static void openURLWithAddressStr(const std::string& url);
    static bool openFacebookPage(const std::string& address);
    static void deviceKeepScreenOn(bool keepOn);
    static bool stringContainsEmoji(const std::string& text);
    static bool stringContainsPunc(const std::string& text);
    static void setLocalPushWithFullSPRequiredSecond(int seconds);
    static void startPurchasingProgressWithProductID(const std::string& productId);
    static void getProductInfoWithProductIDs(const std::vector<std::string>& productIds);
    static void registerServerPush(const std::string& requestUrl, const std::string& apiUser,
                                   const std::string& apiPassword, const std::string& language,
                                   const std::string& pushSender, const std::string& action,
                                   const std::string& playerId);
    static void quitApp();
    static void publishInstall();
    static void setUpInAppBilling();
    static void appToBackground();
};

}  // namespace emberlyn
