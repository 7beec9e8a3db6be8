#pragma once

#include <string>

#include "engine/widgets/MenuItem.h"

namespace emberlyn {

class Label;
class ScrollView;
class ScrollViewMenu;
class ShadowLabelTTF;
class Sprite;
struct PlayerMonster;

/// How a list presents one monster.
struct MonsterGridLook {
    enum class Word { None, Using, OverCost };

    int opacity = 255;
    /// Pulses over the icon.
    Word word = Word::None;
    /// The place in a selection, from 1; 0 shows no badge.
    int place = 0;
};

/// One place of a monster grid: an icon, the marks over it and a caption under it. The grid uses it
/// again for other monsters, so each `show...` starts from a clean slate.
class MonsterGridNode final : public Node {
public:
    static constexpr Size kSize{124, 146};
    static constexpr int kColumns = 5;
    /// Left and right of a row.
    static constexpr float kMargin = 10;

    static Ref<MonsterGridNode> create() { return createNode<MonsterGridNode>(); }
    /// The node that a grid hands back, or a new one.
    static Ref<MonsterGridNode> reuse(Node* old);
    bool init();

    // `list` is what scrolls when the icon is dragged; it may be null.

    /// An owned monster. Without `clicksAtOnce`, only a touch that ends as a tap makes a sound.
    void showMonster(const PlayerMonster& monster, const MonsterGridLook& look, bool clicksAtOnce,
                     ScrollView* list, MenuCallback onPressed);
    /// The choice of no monster.
    void showEmptyChoice(ScrollView* list, MenuCallback onPressed);
    /// A kind that the player has met. Returns the icon's menu.
    ScrollViewMenu* showKind(int monsterId, int element, int opacity, ScrollView* list,
                             MenuCallback onPressed);
    void showUnknownKind();
    void setCaption(const std::string& text);

private:
    void clear();
    MenuItem* addButton(const Ref<Sprite>& icon, bool clicksAtOnce, ScrollView* list,
                        MenuCallback onPressed);
    Sprite* addMark(const std::string& picture, double x, double y);
    void showWord(MonsterGridLook::Word word);

    Node* holder_ = nullptr;
    ScrollViewMenu* menu_ = nullptr;
    Sprite* newBadge_ = nullptr;
    Sprite* lock_ = nullptr;
    Sprite* word_ = nullptr;
    Sprite* placeBadge_ = nullptr;
    ShadowLabelTTF* placeLabel_ = nullptr;
    Label* caption_ = nullptr;
};

}  // namespace emberlyn
