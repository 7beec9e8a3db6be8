#pragma once

#include <span>
#include <string>

#include "ui/BasePopup.h"

namespace emberlyn {

/// A drop-down menu that hangs by its top-right corner from a point. The pressed button's tag is
/// the chosen sort condition, or kNoTag for the close button.
class MenuPopup final : public BasePopup {
public:
    struct Row {
        Tag id;
        const char* key;
    };

    static Ref<MenuPopup> createSortQuestFriendMenu(BasePopupDelegate* delegate, Point corner);
    static Ref<MenuPopup> createSortFriendMenu(BasePopupDelegate* delegate, Point corner);
    static Ref<MenuPopup> createSortMonsterMenu(BasePopupDelegate* delegate, Point corner);
    /// The first row stands for the close button.
    static Ref<MenuPopup> create(BasePopupDelegate* delegate, Point corner,
                                 const std::string& title, std::span<const Row> rows) {
        return createNode<MenuPopup>(delegate, corner, title, rows);
    }
    bool init(BasePopupDelegate* popupDelegate, Point corner, const std::string& title,
              std::span<const Row> rows);

    /// The localised name of a sort condition; "" for one that the menu does not have.
    static std::string getSortQuestFriendMenuByTag(Tag condition);
    static std::string getSortFriendMenuByTag(Tag condition);
    static std::string getSortMonsterMenuByTag(Tag condition);

private:
    void addChoice(Node* piece, const Row& row);
};

}  // namespace emberlyn
