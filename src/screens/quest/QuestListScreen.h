#pragma once

#include "engine/widgets/Label.h"
#include "ui/lists/ListScreen.h"

namespace emberlyn {

/// What the lists of missions, tasks and helpers have in common: their look, the parts of their
/// rows, and the lesson that points at the first row.
class QuestListScreen : public ListScreen {
protected:
    /// The background, the music and the table. The rows must be known by now.
    bool initList(ScrollMemory& memory);
    virtual void onRowTouched(int index) = 0;

    /// During the tutorial, leaves only the first row to be touched; false when it did not. Call
    /// it only when that row leads on, or the player would be stuck.
    bool teachFirstRow();

    static void addRowBackground(Node* cell, Color tint);
    /// The first line of a mission or a task: its title, and whether it is cleared or new.
    static void addRowHeading(Node* cell, const std::string& title, bool cleared);
    /// One line of the second row of text, as wide as the cell but for its margins.
    static void addRowDetail(Node* cell, const std::string& text, HAlign side, Color color);
    /// Turns an amount that the player cannot pay red, and lets it blink.
    static void markUnaffordable(ShadowLabelTTF* amount);

private:
    void tableCellTouched(TableView*, TableViewCell* cell) final;
};

}  // namespace emberlyn
