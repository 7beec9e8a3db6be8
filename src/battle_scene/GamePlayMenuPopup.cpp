/*
 * Lays the quest's texts and a column of four buttons on a popup board. Resume and quit both
 * dismiss the popup and differ by their tags. The two switches flip a stored setting, act on the
 * new value and then read the setting again for their caption, so the settings are the only record
 * of their state.
 */
#include "battle_scene/GamePlayMenuPopup.h"

#include "app/SoundHelper.h"
#include "battle/BattleNotifications.h"
#include "data/SettingsKeys.h"
#include "engine/services/Settings.h"
#include "engine/widgets/ScrollView.h"
#include "ui/Toolkit.h"

namespace emberlyn {
namespace {

// A switch's caption names the state that it will switch to.
std::string musicCaption() {
    // The setting stores "off", so true gives the caption that turns the music on.
    const bool off = Settings::sharedInstance().getBool(setting::kIsSoundOff);
    return getStringWithKey(off ? "Music_On" : "Music_Off");
}

std::string hintCaption() {
    // Stored as "hidden" in the same way: true gives Hint_On.
    const bool hidden = Settings::sharedInstance().getBool(setting::kHideElementRelationGraph);
    return getStringWithKey(hidden ? "Hint_On" : "Hint_Off");
}

/// Returns the new value.
bool flipSetting(const char* key) {
    Settings& settings = Settings::sharedInstance();
    const bool value = !settings.getBool(key);
    settings.setBool(key, value);
    // Written out at once, so the choice does not depend on a later flush.
    settings.flush();
    return value;
}

}  // namespace

Ref<GamePlayMenuPopup> GamePlayMenuPopup::createGamePlayPauseMenuPopup(BasePopupDelegate* delegate,
                                                                       const std::string& title,
                                                                       const std::string& subtitle,
                                                                       const std::string& round) {
    return createNode<GamePlayMenuPopup>(delegate, title, subtitle, round);
}

bool GamePlayMenuPopup::init(BasePopupDelegate* popupDelegate, const std::string& title,
                             const std::string& subtitle, const std::string& round) {
    // The board is used right below, so a failed base stops here.
    if (!BasePopup::init(popupDelegate)) return false;
    popupTag = -9999;
    addBoard(getStringWithKey("Pause"), "");
    placePicture(board(), style::kDetailBox, 0.49, 0.67)->setScaleY(0.79f);
    place(board(), plainLabel(title, 35), 0.5, 0.74);
    place(board(), plainLabel(subtitle, 30), 0.5, 0.66);
    place(board(), plainLabel(round, 30), 0.5, 0.59);
    buildButtons();
    return true;
}

void GamePlayMenuPopup::buildButtons() {
    ScrollView* view = place(board(), ScrollView::create({504, 288}), 0.095, 0.1);
    view->setDirection(ScrollDirection::Vertical);
    Menu* menu = view->getContainer()->addChild(Menu::create());
    const auto addRow = [menu](Button tag, const std::string& caption, MenuCallback callback) {
        const auto button = pictureButton("pause_btn_on.png", tag, std::move(callback));
        // The tag also sets the row, counted from the bottom: quit (5) is at 0 and resume (2) is
        // three rows up. A new button needs a tag that keeps the values consecutive and kQuit the
        // highest, or rows will overlap or leave a gap.
        placeAt(menu, button, {0, (kQuit - tag) * (button->getHeight() + 2)}, anchor::kBottomLeft);
        // The label is handed back so that a switch can rewrite its caption later.
        return place(button, captionLabel(caption, 30));
    };
    addRow(kResume, getStringWithKey("Resume"), dismissal());
    musicLabel_ = addRow(kMusic, musicCaption(), handler(this, &GamePlayMenuPopup::switchMusic));
    hintLabel_ = addRow(kHint, hintCaption(), handler(this, &GamePlayMenuPopup::switchHint));
    addRow(kQuit, getStringWithKey("Quit"), dismissal());
}

void GamePlayMenuPopup::switchMusic() {
    // The flip returns the new value, so true means that the music has just been turned off.
    if (flipSetting(setting::kIsSoundOff)) {
        SoundHelper::sharedInstance().stopBgMusic();
    } else {
        SoundHelper::sharedInstance().continueBgMusic();
    }
    // Must come after the flip, because the caption is made from the stored value.
    musicLabel_->setString(musicCaption());
}

void GamePlayMenuPopup::switchHint() {
    const bool hidden = flipSetting(setting::kHideElementRelationGraph);
    hintLabel_->setString(hintCaption());
    // Carries the new state, so a listener need not read the setting; true means hide.
    NotificationCenter::sharedInstance().post(
        battle_notification::kHintOnDidChange,
        Dictionary{{battle_notification::kHintHideKey, hidden}});
}

}  // namespace emberlyn
