#pragma once

#include "platform/PurchaseReceiver.h"
#include "ui/lists/CounterScreen.h"

namespace emberlyn {

struct GetPurchaseGemList;
struct PurchaseAnswer;

/// The gem store. A purchase runs from a pack's button through the platform's store to the server,
/// which verifies the receipt and credits the gems.
class GemsShop : public CounterScreen, public PurchaseReceiver {
public:
    static Ref<Scene> scene() { return sceneOf<GemsShop>(); }
    bool init();

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;
    void onStatBarButtonPressed(Node* button) override;
    void androidInAppPurchaseDidSuccess(const PurchaseRecord& purchase) override;
    int numberOfCellsInTableView(TableView*) override;

protected:
    // What the panel does differently.

    /// Builds the list, the marquee's strip and the error's label and button.
    virtual void setup();
    /// False when the answer must go no further.
    virtual bool admitGemList(const GetPurchaseGemList& answer);
    virtual void showMarquee(const std::string& message);
    virtual std::string buyerId() const;
    virtual void creditPurchase(const PurchaseAnswer& answer, bool verified);
    virtual bool mayBuy() const;

    void addErrorDisplay(Node* parent, float labelWidth, double labelY, double buttonY);
    Node* addMarqueeStrip(float bottom, float height);
    Node* marqueeStrip() const { return marqueeStrip_; }
    /// The buy buttons' menus get this priority.
    int buyPriority_ = -127;

private:
    void fillCell(TableView* list, TableViewCell* cell, int index) override;
    void addGemCount(Node* plate, int pack) const;
    void reloadGemData();
    void showError(const std::string& text);
    void onAPIGetPurchaseGemListResponse(const JSONRequestData& request, const std::string& error,
                                         const std::string& body);
    void gemShopCellDidClickBuy(int pack);
    void showLoadingNode(bool show);
    void inAppPurchaseDidFailDelay();
    void onAPIPurchaseIosProductResponse(const JSONRequestData& request, const std::string& error,
                                         const std::string& body);

    /// What each pack gives for now; empty when the server names nothing.
    std::vector<int> newGemList_;
    ShadowLabelTTF* errorLabel_ = nullptr;
    Node* retryButton_ = nullptr;
    Node* marqueeStrip_ = nullptr;
    StatusBar* statusBar_ = nullptr;
    Subscription purchaseFailed_;
};

}  // namespace emberlyn
