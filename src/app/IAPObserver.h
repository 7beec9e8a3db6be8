#pragma once

#include "engine/services/NotificationCenter.h"

namespace emberlyn {

/// Keeps the store's prices for the shops, whenever they arrive. A failed purchase is the business
/// of the shop that began it.
class IAPObserver final {
public:
    IAPObserver();

private:
    static void inAppPurchaseDidGetProductList(const Value& list);

    Subscription productList_;
};

}  // namespace emberlyn
