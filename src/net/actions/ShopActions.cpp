/*
 * Builds the request texts for the shop's actions and reads their answers. Each getAPI starts a
 * RequestText with the action's name and the player id, adds the action's own arguments and
 * returns the finished text. Each parse runs APIResponse::parse first, because succeeded() is
 * asked about the answer that it has just read.
 */
#include "net/actions/ShopActions.h"

#include "net/JsonObject.h"
#include "net/RequestText.h"

namespace emberlyn {

std::string GetPurchaseGemList::getAPI(const std::string& playerId) {
    return RequestText("GetPurchaseGemList", playerId).text();
}

bool GetPurchaseGemList::parse(const JsonObject& json) {
    if (!APIResponse::parse(json)) return false;
    // A refused request still returns true: the answer was readable, but the gem list and message
    // were not filled. Callers need succeeded() to tell the two cases apart.
    if (!succeeded()) return true;
    return json.read("new_gem_list", new_gem_list) && json.read("new_gem_message", new_gem_message);
}

bool PurchaseAnswer::parse(const JsonObject& json) {
    if (!APIResponse::parse(json)) return false;
    // AddGem keeps its earlier value on this path, which is 0 in a fresh object.
    if (!succeeded()) return true;
    return json.read("AddGem", AddGem);
}

std::string PurchaseIosProduct::getAPI(const std::string& playerId, const std::string& productId,
                                       const std::string& receipt) {
    return RequestText("PurchaseIosProduct", playerId)
        .add("product_id", productId)
        .addFreeText("receipt", receipt)
        .text();
}

std::string PurchaseAndroidProduct::getAPI(const std::string& playerId,
                                           const std::string& productId, const std::string& receipt,
                                           const std::string& encodedSignature) {
    // The signature arrives already URL-encoded and goes through add, while the raw receipt goes
    // through addFreeText.
    return RequestText("PurchaseAndroidProduct", playerId)
        .add("product_id", productId)
        .addFreeText("receipt", receipt)
        .add("signature", encodedSignature)
        .text();
}

std::string RecoverMaxSp::getAPI(const std::string& playerId) {
    return RequestText("RecoverMaxSp", playerId).text();
}

std::string AddMonsterSlot::getAPI(const std::string& playerId) {
    return RequestText("AddMonsterSlot", playerId).text();
}

}  // namespace emberlyn
