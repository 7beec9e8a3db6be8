#pragma once

/// The names under which the game's objects talk through the notification centre.
namespace emberlyn::notification {

inline constexpr char kUserGameDataUpdated[] = "didUserGameDataUpdated";
/// The app has come back to the foreground.
inline constexpr char kHomeResume[] = "onHomeResume";
/// Every request under way drops its answer.
inline constexpr char kStopAPIResponse[] = "onStopAPIResponse";

inline constexpr char kBackClicked[] = "NOTIFICATION_ANDROID_BACK_DID_CLICKED";
inline constexpr char kBackPopupDisappeared[] = "NOTIFICATION_ANDROID_BACK_DID_POPUP_DISAPPEARED";

/// Carries an array of price texts.
inline constexpr char kPurchaseProductList[] = "NOTIFICATION_IN_APP_PURCHASE_DID_GET_PRODUCT_LIST";
inline constexpr char kPurchaseFailed[] = "NOTIFICATION_IN_APP_PURCHASE_DID_FAIL";

}  // namespace emberlyn::notification
