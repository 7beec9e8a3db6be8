#pragma once

#include <string>
#include <vector>

#include "engine/widgets/MenuItem.h"
#include "ui/BaseLayer.h"
#include "ui/Style.h"

namespace emberlyn {

class CustomMenuItemSprite;
class ShadowLabelTTF;
class Sprite;

/// The base of every modal popup: it keeps touches from what lies beneath, slides in from the left
/// and out to the right, and tells its delegate which button closed it. A popup's init reads:
///
///     BasePopup::init(delegate);
///     addBoard(title);
///     addMessage(text);
///     addLongButton(getStringWithKey("OK"), 0);
class BasePopup : public BaseLayer {
public:
    static Ref<BasePopup> create(BasePopupDelegate* delegate, bool dimmed) {
        return createNode<BasePopup>(delegate, dimmed);
    }
    bool init(BasePopupDelegate* popupDelegate, bool dimmed = true);
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;

    /// Starts closing. The button may be null.
    virtual void onDismiss(Node* button);
    /// Tells the delegate, then removes the popup.
    void onAfterDismiss(Node* button);

    /// Played when the popup is shown, so it must be set before that.
    std::string openSoundName;
    std::vector<Ref<Node>> slideNodes;
    BasePopupDelegate* delegate = nullptr;
    /// A number for the popup's owner, apart from the node tag.
    int popupTag = 0;

protected:
    // The standard layout. The board comes first; places are fractions of its size.

    /// The sliding board with its title and box; either may be "".
    Sprite* addBoard(const std::string& title, const std::string& box = style::kMessageBox,
                     const std::string& picture = style::kPopupBoard);
    Sprite* board() const { return board_; }
    /// Top left in the message area, which is centred at that height.
    ShadowLabelTTF* addMessage(const std::string& text, float fontSize = 36, double y = 0.45);
    void addErrorCode(const std::string& code);
    /// A smaller dark box, scaled, in the middle at that height.
    Sprite* addDetailBox(float scaleX, float scaleY, double y);
    /// An icon followed by a label.
    Node* addAmount(const Ref<Node>& icon, const Ref<Node>& amount, double x, double y);
    /// The lower half of style::kPriceBox: a caption, and a price as for addAmount.
    void addPrice(const std::string& caption, const std::string& icon, const Ref<Node>& amount);
    /// What the player owns, under the price. Returns the label of the amount.
    ShadowLabelTTF* addBalance(const std::string& icon, float iconScale, const std::string& amount);

    // Buttons hang over the board's lower edge. Without a callback they close the popup.

    CustomMenuItemSprite* addButton(const std::string& picture, double x,
                                    const std::string& caption, Tag tag, MenuCallback callback = {},
                                    float fontSize = 34);
    CustomMenuItemSprite* addLongButton(const std::string& caption, Tag tag,
                                        MenuCallback callback = {});
    CustomMenuItemSprite* addLeftButton(const std::string& caption, Tag tag,
                                        MenuCallback callback = {}, float fontSize = 34);
    CustomMenuItemSprite* addRightButton(const std::string& caption, Tag tag,
                                         MenuCallback callback = {}, float fontSize = 34);
    /// The cross in the top-right corner, with tag 0.
    CustomMenuItemSprite* addCloseButton(MenuCallback callback = {});
    /// The callback that closes the popup with the pressed button.
    MenuCallback dismissal();

private:
    /// A popup shown over this one, from this one's queue, hides this one's buttons while it
    /// stands: they hang below the board, where the popup above may leave gaps between its own.
    void coverButtons(int change);

    Sprite* board_ = nullptr;
    Menu* buttons_ = nullptr;
    int popupsAbove_ = 0;
};

}  // namespace emberlyn
