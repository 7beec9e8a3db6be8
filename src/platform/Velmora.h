#pragma once

#include <set>
#include <string>
#include <vector>

namespace emberlyn {

/// The device as the game sees it. A text that the platform side does not supply is "".
class Velmora final {
public:
    static std::string getDeviceID();
    static std::string getTimeZoneID();
    /// The version as the screens show it.
    static std::string getAppVersion();
    /// The version as it is sent to the server and compared with the server's.
    static std::string getAppVersionNumOnly();
    static std::string getCountry();
    static std::string getDeviceLanguage();
    static std::string getCurrentDevice();

    static void openURLWithAddressStr(const std::string& url);
    /// False when the social network's app could not show it; callers then open the web page.
    static bool openFacebookPage(const std::string& address);
    static void deviceKeepScreenOn(bool keepOn);
    static bool stringContainsPunc(const std::string& text);
    static bool stringContainsEmoji(const std::string& text);
    /// Schedules the notification for full stamina; 0 when none is needed.
    static void setLocalPushWithFullSPRequiredSecond(int seconds);

    /// The store answers both later, through the purchase entry points.
    static void startPurchasingProgressWithProductID(const std::string& productId);
    static void getProductInfoWithProductIDs(const std::vector<std::string>& productIds);

    /// Does nothing until a login has set the player id.
    static void androidRegisterServerPush();
    /// Nothing is backed up on this platform, so excluding a path always succeeds. The paths are
    /// remembered for the life of the process, so that what the game keeps out of backups can be
    /// seen; main thread only.
    static bool IOSaddSkipBackupAttributeToItemAtURL(const std::string& path);
    static const std::set<std::string>& pathsExcludedFromBackup();
};

}  // namespace emberlyn
