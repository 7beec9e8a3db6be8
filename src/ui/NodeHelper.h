#pragma once

#include <string>

#include "engine/scene/Sprite.h"
#include "engine/widgets/Menu.h"

namespace emberlyn {

/// Builds the arrangements of nodes that recur on screens and popups.
class NodeHelper final {
public:
    /// Swallows every touch on it that is not taken by a menu added later.
    static Ref<Menu> createBlockTouch(Size size, bool dimmed = false);

    /// A popup's board. The title and the box may be empty; the box's place is in fractions.
    static Ref<Sprite> createPopupBg(const std::string& picture, const std::string& title,
                                     const std::string& boxPicture, Point boxPlace = {0.5, 0.45});
    /// The title across the top of a popup's board, on its band. An empty title shows no band.
    static void addBoardTitle(Node* board, const std::string& title, float fontSize = 44);

    /// A back button with the given tag, and the title on a tinted strip.
    static Ref<Node> createTitleBarNode(Color tint, const std::string& title, MenuCallback onBack,
                                        Tag tag = 0);
    static Ref<Node> createLongTitleBarNode(Color tint, const std::string& title,
                                            MenuCallback onBack, Tag tag = 0);

    /// A monster's level badge; a negative level reads as the maximum.
    static Ref<Node> createLvNode(int level);
    /// A row of stars that starts at the node's position and runs to the right.
    static Ref<Node> createStarNode(int count);
    /// `middle` along the middle line, fading to `edge` at the top and the bottom.
    static Ref<Node> createColorBar(Color4 middle, Color4 edge, Size size);
    /// Two nodes side by side, anchored at their common centre; an empty node if one is missing.
    static Ref<Node> createCombinedNode(const Ref<Node>& left, const Ref<Node>& right);

    /// What a list screen shows when it has nothing to list.
    static Ref<Node> createEmptyTableBg(Size size, float topOffset, const std::string& text);
    /// The shield, sword and papers that lie around a menu screen.
    static Ref<Node> createBgDecoration(Size size, float topOffset);

    /// Loops over the columns of a strip. Empty when the picture is missing.
    static Ref<Sprite> createFrameSprite(const std::string& strip, int frameCount, float delay);
    /// A finger that points at the node's position. The mask darkens everything around it.
    static Ref<Node> createTutorialNode(bool withMask);
    /// The caption of an enemy's skill, as wide as its text.
    static Ref<Node> createESkillDialog(const std::string& text);
};

}  // namespace emberlyn
