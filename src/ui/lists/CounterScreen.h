#pragma once

#include "ui/lists/ListScreen.h"

namespace emberlyn {

/// A list in a wooden counter, with its keeper standing behind it: the shops and the hubs.
class CounterScreen : public ListScreen {
public:
    static constexpr Size kCellSize{640, 166};

    Size cellSizeForTable(TableView*) override { return kCellSize; }

protected:
    /// initMenuScreen, then the keeper, the counter and its list. Returns the counter.
    Sprite* initCounter(const std::string& keeperPicture, ScrollMemory& memory);

    /// A row's tinted plate with its icon. Places on it are fractions of its size.
    static Sprite* addPlate(Node* cell, Color tint, const std::string& icon);
    /// A text in the title font, in a box of 400 x 80.
    static ShadowLabelTTF* addRowText(Node* plate, const std::string& text, float size = 40,
                                      Point at = {0.55, 0.5}, bool alignsRight = false);
};

}  // namespace emberlyn
