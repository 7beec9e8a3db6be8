/*
 * Passes a menu's touches on to a pager, wrapped as spans of one touch. The pager is held weakly
 * and locked for each call, so once it is gone the touches just stay with the menu.
 */
#include "ui/lists/PageScrollMenu.h"

namespace emberlyn {

bool PageScrollMenu::init(Layer* pager, const std::vector<Ref<MenuItem>>& items) {
    pager_ = pager;
    return Menu::init(items);
}

void PageScrollMenu::share(Phase phase, const Touch& touch) {
    const Ref<Layer> pager = pager_.lock();
    if (!pager) return;
    const std::span touches(&touch, 1);
    switch (phase) {
        case Phase::Began: pager->onTouchesBegan(touches); break;
        case Phase::Moved: pager->onTouchesMoved(touches); break;
        case Phase::Ended: pager->onTouchesEnded(touches); break;
        case Phase::Cancelled: pager->onTouchesCancelled(touches); break;
    }
}

}  // namespace emberlyn
