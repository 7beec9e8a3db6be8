/*
 * Carries the store's answers into the game. Price lists and failures are posted as notifications,
 * while a finished purchase goes to a single node, the first PurchaseReceiver that a search of the
 * running scene finds.
 */
#include "platform/StoreAnswers.h"

#include "data/Notifications.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/services/NotificationCenter.h"

namespace emberlyn::StoreAnswers {
namespace {

/// The store screen itself, or the gem panel wherever a screen or its popup has opened it.
Node* topmostReceiver(Node* node) {
    if (!node) return nullptr;
    const auto& children = node->getChildren();
    // Searches from the last child to the first, and children before their parent, so a receiver
    // nested inside another one wins.
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (Node* receiver = topmostReceiver(child->get())) return receiver;
    }
    return dynamic_cast<PurchaseReceiver*>(node) ? node : nullptr;
}

}  // namespace

void getPurchaseListSuccessWithInfo(const std::vector<std::string>& prices) {
    NotificationCenter::sharedInstance().post(notification::kPurchaseProductList,
                                              Array(prices.begin(), prices.end()));
}

void inAppPurchaseDidSuccess(const PurchaseRecord& purchase) {
    logDebug("Purchase Success");
    // Logs the lengths only, which keeps the receipt and signature texts out of the log.
    logDebug("receipt {} +++ signature {} +++ id {}", purchase.receipt.size(),
             purchase.signature.size(), purchase.productId.size());
    const Scene* scene = Director::sharedInstance().getRunningScene();
    Node* receiver = topmostReceiver(scene ? scene->getFirstChild() : nullptr);
    if (!receiver) return;
    // The purchase is captured by copy because the action runs after this function has returned.
    // The cast by reference holds, since topmostReceiver chose the node by the same cast.
    receiver->runAction(act::call([purchase](Node* node) {
        dynamic_cast<PurchaseReceiver&>(*node).androidInAppPurchaseDidSuccess(purchase);
    }));
}

void inAppPurchaseDidFail() {
    logDebug("Purchase failed");
    NotificationCenter::sharedInstance().post(notification::kPurchaseFailed);
}

}  // namespace emberlyn::StoreAnswers
