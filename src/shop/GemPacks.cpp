/*
 * Maps a pack's index to its gems, product id, name and price from one table, and a product id
 * back to its index. Callers must pass an index from 0 to 5, as the table is read unchecked.
 */
#include "shop/GemPacks.h"

#include "data/Localization.h"
#include "data/TextHelpers.h"
#include "platform/IAPProductPrice.h"

namespace emberlyn::gem_packs {
namespace {

struct Pack {
    int gems;
    float fallbackDollars;
};

constexpr Pack gemsShopData[kCount] = {{1, 0.99f},   {6, 4.99f},   {12, 9.99f},
                                       {30, 22.99f}, {60, 43.99f}, {85, 59.99f}};

constexpr std::string_view kProductPrefix = "ek_packgems";

}  // namespace

int gemsOf(int pack) {
    return gemsShopData[pack].gems;
}

std::string productOf(int pack) {
    return std::string(kProductPrefix) + iToS(pack + 1);
}

// Builds each product id and compares it, so "ek_packgems3" gives 2 and an unknown id gives
// nothing.
std::optional<int> packOf(const std::string& productId) {
    for (int pack = 0; pack < kCount; ++pack) {
        if (productOf(pack) == productId) return pack;
    }
    return std::nullopt;
}

std::string nameOf(int pack) {
    return getStringWithKey("Magic_Gems") + " x " + iToFS(gemsOf(pack));
}

std::string priceOf(int pack) {
    const auto& prices = IAPProductPrice::sharedInstance().productPrices();
    // The price list may be shorter than the table or hold empty texts; both fall back to dollars.
    if (pack < std::ssize(prices) && !prices[pack].empty()) return prices[pack];
    return "US $" + floatToString(gemsShopData[pack].fallbackDollars);
}

}  // namespace emberlyn::gem_packs
