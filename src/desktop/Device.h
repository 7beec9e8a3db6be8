#pragma once

#include <string>

/// What the desktop knows and can do in a phone's place.
namespace emberlyn::desktop {

std::string appVersion();
/// Made on first use and kept in the data folder.
std::string deviceId();
/// From the locale, as in "TW"; "" when it names none.
std::string countryCode();
/// As in "Asia/Taipei".
std::string timeZoneId();
/// Digits that stand for this user on the social network, the same for every data folder.
std::string socialId();
/// "emberlyn" below the XDG data folder.
std::string defaultDataFolder();
std::string randomHex(int digits);

bool containsPunctuation(const std::string& text);
bool containsEmoji(const std::string& text);

/// The address as a browser should get it ("https://" goes before one without a scheme), or ""
/// when it is anything but http or https.
std::string browserAddress(const std::string& address);
/// Hands the address to the user's browser, without a shell.
void openInBrowser(const std::string& url);

}  // namespace emberlyn::desktop
