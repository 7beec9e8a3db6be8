/*
 * Declares a counter screen whose rows, popup tags and requests are tied together by one enum. A
 * touched buy button leads to an offer, the popup's dismissal to a request, and the request's
 * answer to the shared charge.
 */
#pragma once

#include "ui/lists/CounterScreen.h"

namespace emberlyn {

/// Sells a stamina refill and a larger monster box, for a gem each.
class MiscShop final : public CounterScreen {
public:
    // Used as the index into the table of rows and as the popups' tags, so the values must start
    // at 0 without gaps. kExpansion must stay last, since the cell count is derived from it.
    enum Row { kRefill = 0, kExpansion = 1 };

    static Ref<Scene> scene() { return sceneOf<MiscShop>(); }
    bool init();

    void didDismissWithButtonIndex(Node* popup, Node* button) override;
    int numberOfCellsInTableView(TableView*) override { return kExpansion + 1; }

private:
    void fillCell(TableView* list, TableViewCell* cell, int index) override;
    void offerRefill();
    void offerExpansion();
    void onAPIRecoverMaxSpResponse(const JSONRequestData& request, const std::string& error,
                                   const std::string& body);
    void onAPIAddMonsterSlotResponse(const JSONRequestData& request, const std::string& error,
                                     const std::string& body);
    void chargeAndThank(const std::string& thanks);
};

}  // namespace emberlyn
