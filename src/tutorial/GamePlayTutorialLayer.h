#pragma once

#include <string>

#include "engine/scene/Layer.h"
#include "tutorial/TutorialAlert.h"

namespace emberlyn {

class MenuItem;

/// Lies over a tutorial battle and shows the guidance of its current step. When a message is
/// confirmed, it has the manager show the next step, or the same one again after a wrong path.
class GamePlayTutorialLayer final : public Layer {
public:
    static Ref<GamePlayTutorialLayer> create() { return createNode<GamePlayTutorialLayer>(); }
    bool init();

    /// While set, nothing but an alert's OK takes a touch.
    void setDisableAllUI(bool disable);
    /// (0, 0) stands for the middle of the screen.
    void showAlertWithMessage(const std::string& text, Point position, TutorialAlertType type);
    void showFingerAtPoint(Point position);
    void showHighLight(const Rect& area);
    /// A picture that is there already stays instead.
    void addPathImage(const std::string& picture);
    void showElementRelationGraph();
    /// Removes the step's guidance, but neither an alert nor the touch blocker.
    void clearAllUI();

    bool isFingerShowing() const;

private:
    void highLightAnimation();
    void fadeAway(Tag child, float seconds);
    void tutorialAlertDidClickConfirm(TutorialAlertType type);
    void newTutorialAction(TutorialAlertType confirmed);

    MenuItem* blocker_ = nullptr;
};

}  // namespace emberlyn
