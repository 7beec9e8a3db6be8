#pragma once

#include "monsters/MonsterSelectionScreen.h"

namespace emberlyn {

/// Sells up to ten monsters at a time, after a confirmation and, for rare ones, a warning.
class SellingMonster final : public MonsterSelectionScreen {
public:
    static Ref<Scene> scene() { return sceneOf<SellingMonster>(); }
    bool init();

    void didDismissWithButtonIndex(Node* popup, Node* button) override;

private:
    void addPriceField(const Ref<Sprite>& field);
    int totalPrice() const;
    void updateTable() override;
    void updateTotal();

    void onConfirm() override;
    void queueConfirmation();
    void onAPISellMonsterResponse(const JSONRequestData& request, const std::string& error,
                                  const std::string& body);

    Sprite* coin_ = nullptr;
};

}  // namespace emberlyn
