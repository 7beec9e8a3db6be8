#pragma once

#include <string>

#include "ui/BasePopup.h"

namespace emberlyn {

/// The pause menu. It names the quest and the round; its two switches, for the music and the
/// element hint, act at once and leave it open.
class GamePlayMenuPopup final : public BasePopup {
public:
    enum Button { kResume = 2, kMusic = 3, kHint = 4, kQuit = 5 };

    static Ref<GamePlayMenuPopup> createGamePlayPauseMenuPopup(BasePopupDelegate* delegate,
                                                               const std::string& title,
                                                               const std::string& subtitle,
                                                               const std::string& round);
    bool init(BasePopupDelegate* popupDelegate, const std::string& title,
              const std::string& subtitle, const std::string& round);

private:
    void buildButtons();
    void switchMusic();
    void switchHint();

    ShadowLabelTTF* musicLabel_ = nullptr;
    ShadowLabelTTF* hintLabel_ = nullptr;
};

}  // namespace emberlyn
