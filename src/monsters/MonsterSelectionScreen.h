#pragma once

#include <vector>

#include "monsters/MonsterGridScreen.h"

namespace emberlyn {

/// A picker of several monsters, which are numbered in the order in which they were tapped. The
/// button under the grid takes the selection; it does nothing while that is empty.
class MonsterSelectionScreen : public MonsterGridScreen {
protected:
    bool initSelectionScreen(Setup setup, const char* buttonKey, int limit);

    /// Team members and locked monsters are refused, unless overridden.
    virtual bool canSelect(const PlayerMonster& monster) const;
    virtual void onConfirm() = 0;
    void updateTable() override;

    /// Numbers the selected monsters, and dims those that cannot be added.
    MonsterGridLook lookOf(const PlayerMonster& monster) const override;

    std::vector<int> selectedIds;

private:
    void onMonsterTapped(const PlayerMonster& monster) final;
    bool isFull() const { return std::ssize(selectedIds) >= limit_; }
    void updateButton();

    int limit_ = 0;
    CustomMenuItemSprite* button_ = nullptr;
    ShadowLabelTTF* buttonCaption_ = nullptr;
};

}  // namespace emberlyn
