#pragma once

#include "ui/BaseUI.h"

namespace emberlyn {

/// A new player's choice between the two clans, which also draws the first monster.
class SelectClan final : public BaseUI {
public:
    static Ref<Scene> scene() { return sceneOf<SelectClan>(); }
    bool init();
    void didDismissWithButtonIndex(Node* popup, Node* button) override;

    // Kept until the account is created, after the first summon.
    static inline std::string clanCode;
    static inline int beginMonster = 0;

private:
    void onButtonPressed(Node* button);
    void celebrateChoice();
};

}  // namespace emberlyn
