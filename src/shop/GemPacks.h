#pragma once

#include <optional>
#include <string>

namespace emberlyn::gem_packs {

/// The gem store sells six packs of gems. Pack i is the store's product "ek_packgems" + (i + 1),
/// and what the store shows of a pack is decided here.
inline constexpr int kCount = 6;

/// The gems that the pack gives, unless an offer gives more.
int gemsOf(int pack);
std::string productOf(int pack);
/// The pack sold as that product, or nothing.
std::optional<int> packOf(const std::string& productId);
/// As the store's row shows it: "寶石 x 6".
std::string nameOf(int pack);
/// The store's price text, or the price in US dollars until the store has named one.
std::string priceOf(int pack);

}  // namespace emberlyn::gem_packs
