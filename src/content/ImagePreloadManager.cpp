/*
 * Hands the battle screen's pictures to the texture cache ahead of their use. The names come from
 * a fixed table, to which the tutorial's are added while it is on, and each is then requested
 * without waiting for the one before to be decoded.
 */
#include "content/ImagePreloadManager.h"

#include <iterator>

#include "data/TextHelpers.h"
#include "engine/graphics/TextureCache.h"
#include "tutorial/GamePlayTutorialManager.h"

namespace emberlyn {
namespace {

// The highest number in the names "tutorial_path1.png" to "tutorial_path10.png". The numbers must
// run without gaps, since the loop below asks for each of them.
constexpr int kTutorialPathCount = 10;

// Requested for every battle, from top to bottom, so a picture's place here decides how early it
// is asked for. Pictures that only the tutorial needs belong in `gamePlayImageNames`.
constexpr const char* kBattlePictures[] = {
    "gamePlay_activeSkillBox_bg.png",
    "gamePlay_activeSkillBox_btn.png",
    "gamePlay_magicCircle_bg.png",
    "gamePlay_btn_menu_on.png",
    "gamePlay_btn_menu_off.png",
    "gamePlay_coin.png",
    "gamePlay_hp_bar_layer1.png",
    "gamePlay_hp_bar_layer2_hp.png",
    "gamePlay_hp_bar_layer3.png",
    "gamePlay_hp_bar_layer2_timer.png",
    "gamePlay_hp_bar_middle1.png",
    "gamePlay_hp_bar_middle.png",
    "gamePlay_hp_bar.png",
    "gamePlay_hp_bar_fire.png",
    "gamePlay_hp_bar_water.png",
    "gamePlay_hp_bar_wood.png",
    "gamePlay_hp_bar_light.png",
    "gamePlay_hp_bar_dark.png",
    "gamePlay_hp_bar_fire_middle.png",
    "gamePlay_hp_bar_water_middle.png",
    "gamePlay_hp_bar_wood_middle.png",
    "gamePlay_hp_bar_light_middle.png",
    "gamePlay_hp_bar_dark_middle.png",
    "gamePlay_icon_dark.png",
    "gamePlay_icon_fire.png",
    "gamePlay_icon_light.png",
    "gamePlay_icon_water.png",
    "gamePlay_icon_wood.png",
    "gamePlay_monster_active_light.png",
    "gamePlay_monster_focus1.png",
    "gamePlay_monster_focus2.png",
    "gamePlay_monster_HPbar.png",
    "gamePlay_text_cd_num.png",
    "gamePlay_text_hitNumberLight.png",
    "gamePlay_text_hitNumber.png",
    "gamePlay_text_hpNumber_green.png",
    "gamePlay_text_hpNumber_red.png",
    "gamePlay_text_roundNumber.png",
    "gamePlay_text_turnNumber.png",
    "gamePlay_text_round.png",
    "gamePlay_txt_youWin.png",
    "gamePlay_txt_youLoss.png",
    "gamePlay_drop_effect1.png",
    "gamePlay_drop_effect2.png",
    "gamePlay_drop_effect3.png",
    "gamePlay_drop_effect4.png",
    "gamePlay_drop_effect5.png",
    "gamePlay_effect_bossBattle_bg.png",
    "gamePlay_effect_bossBattle_line.png",
    "gamePlay_effect_bossBattle_text1.png",
    "gamePlay_effect_bossBattle_text2.png",
    "gamePlay_effect_hit1.png",
    "gamePlay_effect_hit2.png",
    "gamePlay_effect_nextRound_bg.png",
    "gamePlay_hitEffect_dark_all.png",
    "gamePlay_hitEffect_light_all.png",
    "gamePlay_hitEffect_fire_all.png",
    "gamePlay_hitEffect_water_all.png",
    "gamePlay_hitEffect_wood_all.png",
    "gamePlay_magicCircle.png",
    "popup_bg.png",
    "gem_outofsp.png",
    "btn_gold_short.png",
    "pause_btn_off.png",
    "pause_btn_on.png",
    "gamePlay_tips_box.png",
    "monsterIcon_effect.png",
};

}  // namespace

// Built at the first call. The object holds no data, so nothing has to be reset between battles.
ImagePreloadManager& ImagePreloadManager::sharedInstance() {
    static ImagePreloadManager instance;
    return instance;
}

// Takes the tutorial state as an argument instead of looking it up, so the list for either case
// can be had without changing the game's state.
std::vector<std::string> ImagePreloadManager::gamePlayImageNames(bool isTutorialOn) {
    std::vector<std::string> names(std::begin(kBattlePictures), std::end(kBattlePictures));
    // Adds twelve names, two single pictures and ten paths, behind the battle's own, which are
    // therefore still requested first.
    if (isTutorialOn) {
        names.emplace_back("tutorial_finger_all.png");
        names.emplace_back("tutorial_elements.png");
        for (int path = 1; path <= kTutorialPathCount; ++path) {
            names.push_back("tutorial_path" + iToS(path) + ".png");
        }
    }
    return names;
}

// The tutorial flag is read once, before the loop. It must be settled by the time of this call, as
// a later change adds no pictures.
void ImagePreloadManager::preloadGamePlayImage() {
    const bool isTutorialOn = GamePlayTutorialManager::sharedInstance().isTutorialOn;
    for (const std::string& name : gamePlayImageNames(isTutorialOn)) {
        // No callback is passed, so nothing here learns when a picture is ready or whether it
        // could be loaded.
        TextureCache::sharedInstance().addImageAsync(name);
    }
}

}  // namespace emberlyn
