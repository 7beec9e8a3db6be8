#pragma once

#include <string>

/// Pages that open outside the game. Their addresses are localised texts without a scheme.
namespace emberlyn {

/// In the browser. The suffix follows the address.
void openWebPage(const char* addressKey, const std::string& suffix = "");
/// In the social network's app, or in the browser when there is none.
void openFanPage(const char* appAddressKey, const char* webAddressKey);
void openGameFanPage();

}  // namespace emberlyn
