/*
 * Subscribes to the product-list notification on construction, turns each price in the payload
 * into a string and hands them, in the order received, to the shared IAPProductPrice.
 */
#include "app/IAPObserver.h"

#include "data/Notifications.h"
#include "platform/IAPProductPrice.h"

namespace emberlyn {

IAPObserver::IAPObserver()
    : productList_(NotificationCenter::sharedInstance().subscribe(
          notification::kPurchaseProductList, inAppPurchaseDidGetProductList)) {}

void IAPObserver::inAppPurchaseDidGetProductList(const Value& list) {
    std::vector<std::string> prices;
    for (const Value& price : list.asArray()) prices.push_back(price.asString());
    IAPProductPrice::sharedInstance().setProductPrices(std::move(prices));
}

}  // namespace emberlyn
