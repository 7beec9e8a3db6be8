/*
 * Forwards a menu's touches to the scroll view around it, so that a drag can start on an item. The
 * view is held weakly, and once it is gone nothing is forwarded.
 */
#include "ui/lists/ScrollViewMenu.h"

namespace emberlyn {

bool ScrollViewMenu::init(ScrollView* scrollView, const std::vector<Ref<MenuItem>>& items) {
    scrollView_ = scrollView;
    setTouchPriority(kMenuTouchPriority + 1);
    return Menu::init(items);
}

void ScrollViewMenu::share(Phase phase, const Touch& touch) {
    const Ref<ScrollView> view = scrollView_.lock();
    if (!view) return;
    switch (phase) {
        case Phase::Began:
            if (touchStopNode) touchStopNode->unscheduleAll();
            if (view->isTouchMoved()) {
                // Makes the view forget an earlier gesture.
                view->setTouchEnabled(false);
                view->setTouchEnabled(true);
            }
            // The result is ignored, so later phases are forwarded even if the view refuses this
            // touch.
            view->onTouchBegan(touch);
            break;
        case Phase::Moved: view->onTouchMoved(touch); break;
        case Phase::Ended: view->onTouchEnded(touch); break;
        case Phase::Cancelled: view->onTouchCancelled(touch); break;
    }
}

}  // namespace emberlyn
