#pragma once

#include "screens/home/MainPage.h"

namespace emberlyn {

/// One place of the village, with its name and an arrow over it. While it is held, only its own
/// building glows.
class MainPage::CustomItem final : public MenuItem {
public:
    /// The item's tag is its index in `glows`, which has one sprite for each place.
    bool init(Size size, const std::string& label, int index, std::vector<Ref<Sprite>> glows,
              MenuCallback callback);

    static void pulse(Node* glow);
    Sprite* labelBox() const { return labelBox_; }

    void selected() override;
    void unselected() override;

    /// "" while the item's menu makes the sound.
    std::string clickSoundName;

private:
    std::vector<Ref<Sprite>> glows_;
    Sprite* labelBox_ = nullptr;
    Sprite* arrow_ = nullptr;
};

}  // namespace emberlyn
