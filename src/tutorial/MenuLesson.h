#pragma once

#include <optional>
#include <string>

#include "engine/widgets/Menu.h"

namespace emberlyn {

class BaseUI;
class TableView;

/// One step of the tutorial on a menu screen: everything is blocked except one target, on which a
/// finger points. A screen starts its lesson last in its init, when all else is in place:
///
///     MenuLesson lesson(this);
///     if (lesson.pointAtRow(table_, 0, kFirstRow, [this](MenuItem*) { openRow(0); })) {
///         lesson.say("Tutorial_1_Select_Friend");
///     }
///
/// A lesson must never lock the game. Each `pointAt...` therefore changes nothing and returns false
/// when its target is null, hidden, disabled or off the screen. Scroll the target into view first,
/// and start no lesson whose step the player cannot take (no fitting monster, too few gems).
///
/// The target keeps its place on the screen, and slides with the group that it was in. The finger's
/// place is in fractions of the target's size. The object itself need not be kept.
class MenuLesson final {
public:
    /// Whether everything around the finger is darkened.
    enum class Mask { None, Dark };

    explicit MenuLesson(BaseUI* screen, Mask mask = Mask::None) : screen_(screen), mask_(mask) {}

    /// Moves the button out of its menu into `menu`, or else into a plain one. A button that left
    /// its sound to its menu now clicks by itself.
    bool pointAtButton(MenuItem* button, Point finger, Ref<Menu> menu = nullptr);
    /// Lays an invisible button over a row of the table.
    bool pointAtRow(TableView* table, int row, Tag tag, MenuCallback onTouched,
                    Point finger = {0.6, 0.65});
    /// Lifts a node with all the menus in it, such as one monster of a grid.
    bool pointAtNode(Node* node, Point finger = {0.55, 0.4});
    /// Takes what BaseUI::addTitleBar returned.
    bool pointAtBackButton(Node* titleBar) { return pointAtNode(titleBar, {0.05, 0.4}); }

    /// Shows the text of that key in a TutorialAlertPopup.
    void say(const std::string& textKey, std::optional<Tag> tag = {});

private:
    bool isWithinReach(const Node* target) const;
    void raise(Node* holder, const Node* origin);
    void copyPlace(const Node* from, Node* to) const;
    void addFinger(Node* target, Point finger) const;

    BaseUI* screen_;
    Mask mask_;
};

}  // namespace emberlyn
