#pragma once

#include <string>

namespace emberlyn {

/// What the store hands over for a paid product, to be verified by the server.
struct PurchaseRecord {
    std::string productId;
    std::string receipt;
    std::string signature;
};

/// A node that sells gems. The topmost one on the running screen gets a finished purchase.
class PurchaseReceiver {
public:
    virtual ~PurchaseReceiver() = default;
    virtual void androidInAppPurchaseDidSuccess(const PurchaseRecord& purchase) = 0;
};

}  // namespace emberlyn
