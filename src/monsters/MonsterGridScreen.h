#pragma once

#include <string>

#include "monsters/MonsterGridNode.h"
#include "net/records/MonsterRecords.h"
#include "ui/BaseUI.h"
#include "ui/lists/NewGridTableView.h"

namespace emberlyn {

/// The monster box and every picker: the owned monsters five to a row, with a sort menu and the
/// box's count. All of them share one scroll position. A subclass says how a monster looks and what
/// a tap on it does; a long press always opens its card.
class MonsterGridScreen : public BaseUI, public NewGridTableViewDataSource {
public:
    NewGridTableView* grid() const { return grid_; }
    /// The grid index of an owned monster, or -1.
    int gridIndexOf(int playerMonsterId) const;
    /// Scrolls as little as it takes to bring that grid out from under the bars.
    void scrollIntoView(int index);

    void didDismissWithButtonIndex(Node* popup, Node* button) override;

protected:
    static constexpr int kSortMenuTag = 0;
    /// The opacity of a monster that cannot be picked.
    static constexpr int kDimmed = 63;

    struct Setup {
        const char* titleKey = "";
        /// The first grid stands for no monster.
        bool hasEmptyGrid = false;
        /// Whether an icon sounds on the touch, and not only when that ends as a tap.
        bool clicksAtOnce = false;
        /// Room for what the subclass lays over the grid's ends.
        float extraHeadSpace = 0;
        float extraTailSpace = 0;
    };
    /// Builds the screen. `lookOf` must be ready to answer.
    bool initGridScreen(const Setup& setup);

    virtual MonsterGridLook lookOf(const PlayerMonster& monster) const = 0;
    virtual void onMonsterTapped(const PlayerMonster& monster) = 0;
    virtual void onEmptyGridTapped() {}
    /// Leads to the monsters hub, unless overridden.
    virtual void onBack();
    virtual void showCard(const PlayerMonster& monster);
    /// Shows the box as it is now, at the same place.
    virtual void updateTable();
    virtual void onSorted() { updateTable(); }

    /// "Using" for a member of any team.
    static MonsterGridLook::Word usingWord(const PlayerMonster& monster);
    /// Starts a lesson in which only that monster can be tapped. False when it cannot be shown.
    bool pointAtMonster(int playerMonsterId);
    Node* titleBar() const { return titleBar_; }
    StatusBar* statusBar() const { return statusBar_; }

private:
    Ref<Node> cellGridAtIndex(Node* old, NewGridTableView* table, int index) final;
    int numberOfColumnsInTableView(NewGridTableView*) final { return MonsterGridNode::kColumns; }
    int numberOfGridsInTableView(NewGridTableView*) final;
    Size gridSizeForCell(NewGridTableView*) final { return MonsterGridNode::kSize; }

    int firstMonsterGrid() const { return setup_.hasEmptyGrid ? 1 : 0; }
    void updateCount();
    void onMonsterPressed(int playerMonsterId, const MenuItem* button);
    void openSortMenu();
    void sortBy(int condition);

    Setup setup_;
    float headSpace_ = 0;
    float tailSpace_ = 0;
    NewGridTableView* grid_ = nullptr;
    ShadowLabelTTF* countLabel_ = nullptr;
    Node* titleBar_ = nullptr;
    CornerButton sortButton_;
    StatusBar* statusBar_ = nullptr;
};

}  // namespace emberlyn
