#pragma once

#include <functional>
#include <string>

#include "engine/scene/Node.h"

namespace emberlyn {

class MenuItem;

/// Whether an alert is a step of its own, or complains about the path that was traced for one.
enum class TutorialAlertType { StepMessage = 1, PathMessage = 2 };

/// Before the battle's own menus.
inline constexpr int kTutorialTouchPriority = -129;

/// The message box of a tutorial battle, centred on its position. Its OK can be pressed once.
class TutorialAlert final : public Node {
public:
    static Ref<TutorialAlert> create(const std::string& text, std::function<void()> onConfirm) {
        return createNode<TutorialAlert>(text, std::move(onConfirm));
    }
    bool init(const std::string& text, std::function<void()> onConfirm);

    void popOut();

private:
    void onConfirmPressed(MenuItem* button);
    void dismiss();

    std::function<void()> onConfirm_;
    /// Opacity does not pass to children, so each of these fades by itself.
    std::vector<Node*> fadingNodes_;
};

}  // namespace emberlyn
