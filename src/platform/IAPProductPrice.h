#pragma once

#include <string>
#include <utility>
#include <vector>

namespace emberlyn {

/// The store's price texts, one for each gem pack in order; empty until the store has answered.
class IAPProductPrice final {
public:
    static IAPProductPrice& sharedInstance();

    const std::vector<std::string>& productPrices() const { return prices_; }
    void setProductPrices(std::vector<std::string> prices) { prices_ = std::move(prices); }

private:
    std::vector<std::string> prices_;
};

}  // namespace emberlyn
