#pragma once

#include <string>
#include <vector>

#include "platform/PurchaseReceiver.h"

/// What the platform side's store tells the game, always on the main thread.
namespace emberlyn::StoreAnswers {

void getPurchaseListSuccessWithInfo(const std::vector<std::string>& prices);
/// Reaches the visible shop in the next frame. Without one it is dropped; the store still holds it.
void inAppPurchaseDidSuccess(const PurchaseRecord& purchase);
void inAppPurchaseDidFail();

}  // namespace emberlyn::StoreAnswers
