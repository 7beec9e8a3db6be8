#pragma once

#include <string>
#include <vector>

#include "net/APIResponse.h"

namespace emberlyn {

/// Fetches how many gems each store pack holds, and the banner text.
struct GetPurchaseGemList final : APIResponse {
    static std::string getAPI(const std::string& playerId);
    bool parse(const JsonObject& json) override;

    std::vector<int> new_gem_list;
    std::string new_gem_message;
};

/// The gems that a store purchase added.
struct PurchaseAnswer : APIResponse {
    bool parse(const JsonObject& json) override;

    int AddGem = 0;
};

/// Redeems a purchase made in the other store.
struct PurchaseIosProduct final : PurchaseAnswer {
    static std::string getAPI(const std::string& playerId, const std::string& productId,
                              const std::string& receipt);
};

/// Redeems a store purchase.
struct PurchaseAndroidProduct final : PurchaseAnswer {
    /// The sender passes the signature through urlencode first.
    static std::string getAPI(const std::string& playerId, const std::string& productId,
                              const std::string& receipt, const std::string& encodedSignature);
};

/// Refills stamina for a gem.
struct RecoverMaxSp final : APIResponse {
    static std::string getAPI(const std::string& playerId);
};

/// Enlarges the monster box for a gem.
struct AddMonsterSlot final : APIResponse {
    static std::string getAPI(const std::string& playerId);
};

}  // namespace emberlyn
