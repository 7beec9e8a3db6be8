#pragma once

#include "ui/lists/CounterScreen.h"

namespace emberlyn {

/// The monsters hub: the way to the teams, the summons, mixing, evolution, selling and the box.
class MonstersShop final : public CounterScreen {
public:
    enum Row { kTeams, kFriendPointSummon, kGemSummon, kMix, kEvolve, kSell, kBox };

    /// `check` asks for a warning when the box is overfull.
    static Ref<Scene> scene(bool check) { return sceneOf<MonstersShop>(check); }
    bool init(bool check);

    void onEnterTransitionDidFinish() override;
    void didDismissWithButtonIndex(Node* popup, Node* button) override;
    int numberOfCellsInTableView(TableView*) override { return kBox + 1; }
    void tableCellTouched(TableView*, TableViewCell* cell) override { openRow(cell->getIndex()); }

private:
    /// What a summon's row announces while its offer lasts.
    struct Offer {
        std::string message;
        std::string timeLeft;
    };

    static Offer offerOf(const std::string& message, std::int64_t start, std::int64_t end);
    void fillCell(TableView* list, TableViewCell* cell, int index) override;
    void startLesson(Node* titleBar);
    void openRow(int row);

    Offer friendPointOffer_;
    Offer gemOffer_;
};

}  // namespace emberlyn
