// Gem packs, what gems buy, and the gifts.

#include <algorithm>
#include <array>
#include <utility>

#include "local_server/Content.h"
#include "local_server/Prices.h"
#include "local_server/Records.h"
#include "local_server/Refusal.h"
#include "local_server/Secrets.h"
#include "local_server/actions/Action.h"

namespace emberlyn::local_server {
namespace {

struct Pack {
    std::string_view productId;
    int gems;
};

// The list reply sends the gem counts in this order, and purchaseProduct looks a pack up by its
// id. The array size must match the number of entries: a larger one would fill the rest with packs
// of an empty id and 0 gems.
constexpr std::array<Pack, 6> kPacks{{{"ek_packgems1", 1},
                                      {"ek_packgems2", 6},
                                      {"ek_packgems3", 12},
                                      {"ek_packgems4", 30},
                                      {"ek_packgems5", 60},
                                      {"ek_packgems6", 85}}};

// An offer in the content replaces the whole list and its message. Without one, the reply is built
// from kPacks: 1, 6, 12, 30, 60, 85, with an empty message.
Json getPurchaseGemList(Call& call) {
    const Content& content = call.world.content;
    if (content.gemOffer) {
        return Json()
            .set("new_gem_list", *content.gemOffer)
            .set("new_gem_message", content.gemOfferMessage);
    }
    std::vector<int> gems;
    for (const Pack& pack : kPacks) gems.push_back(pack.gems);
    return Json().set("new_gem_list", gems).set("new_gem_message", "");
}

/// No store stands behind this server and no money is paid, so there is nobody to ask about a
/// receipt: any is good, once.
Json purchaseProduct(Call& call) {
    const auto pack = std::ranges::find(kPacks, call.request.text("product_id"), &Pack::productId);
    // The check must come before pack is read below, since an unknown id leaves it at the end of
    // the array.
    require(pack != kPacks.end(), "no such product");
    const std::string text = call.request.text("receipt");
    require(!text.empty(), "no receipt");

    const std::string digest = digestOf(text);
    // A receipt that is already stored is answered with the gems recorded for it, not with those
    // of the pack named now. If it was first used for ek_packgems3, a repeat yields 12 whatever
    // product it names, and the player earns nothing more.
    if (const auto credited = call.world.store.receipt(digest)) {
        require(credited->playerId == call.player.id, "another player's receipt");
        return Json().set("AddGem", credited->gems);
    }
    call.world.store.addReceipt(digest, {call.player.id, pack->gems});
    call.player.earn({.gems = pack->gems});
    return Json().set("AddGem", pack->gems);
}

Json recoverMaxSp(Call& call) {
    call.player.pay(kRefillPrice);
    call.player.fillStamina(call.world.now);
    return {};
}

Json addMonsterSlot(Call& call) {
    call.player.boxSize += kBoxExpansionSlots;
    // The limit is tested on the size after the growth, so a box that lands exactly on kMaxBoxSize
    // is still allowed.
    require(call.player.boxSize <= kMaxBoxSize, "the box cannot grow any more");
    call.player.pay(kBoxExpansionPrice);
    return {};
}

// A client repeats a like, a rating or a claim only when the answer was lost. It then still has to
// credit its own wallet, so the repeat succeeds without paying again.

template <bool Player::*done>
Json rewardOnce(Call& call) {
    // The exchange sets the flag and returns its old value in one step, so only the first call
    // earns the reward. Likes and ratings pass different flags and therefore pay out
    // independently.
    if (!std::exchange(call.player.*done, true)) call.player.earn(kLikeOrRateReward);
    return {};
}

Json readPublicMessage(Call& call) {
    const auto& messages = call.world.content.messages;
    const auto message =
        std::ranges::find(messages, call.request.number("public_message_id"), &Message::id);
    require(message != messages.end(), "no such message");
    // The bonus depends on the claim for this player and message, but the reply does not: a repeat
    // also gets the message members.
    if (call.world.store.claim(call.player.id, message->id)) call.player.earn(message->bonus);
    return messageMembers(call.world, call.player);
}

Json getPublicMessageList(Call& call) {
    return messageMembers(call.world, call.player);
}

}  // namespace

// Both stores' requests share one handler, because nothing in it depends on where the receipt came
// from.
ActionTable shopActions() {
    return {
        {"GetPurchaseGemList", {getPurchaseGemList}},
        {"PurchaseIosProduct", {purchaseProduct}},
        {"PurchaseAndroidProduct", {purchaseProduct}},
        {"RecoverMaxSp", {recoverMaxSp}},
        {"AddMonsterSlot", {addMonsterSlot}},
        {"UpdatePlayerLiked", {rewardOnce<&Player::hasLiked>}},
        {"UpdatePlayerRated", {rewardOnce<&Player::hasRated>}},
        {"ReadPublicMessage", {readPublicMessage}},
        {"GetPublicMessageList", {getPublicMessageList}},
    };
}

}  // namespace emberlyn::local_server
