#pragma once

#include "engine/base/Geometry.h"

/// The fonts, colours, sounds and measures that the screens have in common.
namespace emberlyn::style {

/// For titles and button captions.
inline constexpr char kTitleFont[] = "fonts/MStiffHeiHK-UltraBold.ttf";
inline constexpr char kNumberFont[] = "fonts/LucidaGrande_bold.ttf";
inline constexpr char kSystemFont[] = "";

/// Dark text on a light ground, and its shadow.
inline constexpr Color4 kCaptionColor{55, 23, 10, 255};
inline constexpr Color4 kCaptionShadow{255, 255, 255, 127};
inline constexpr Color kGold{250, 195, 14};
inline constexpr Color kTitleBarTint{215, 117, 53};

inline constexpr char kClickSound[] = "sfx_btn.m4a";
inline constexpr char kCancelSound[] = "sfx_btn_cancel.m4a";
inline constexpr char kErrorSound[] = "sfx_UI_errorAlert.m4a";
inline constexpr char kVillageMusic[] = "bgm_village.m4a";

inline constexpr char kLongButton[] = "btn_gold_long.png";
inline constexpr char kShortButton[] = "btn_gold_short.png";
inline constexpr char kThirdButton[] = "btn_onethird_gold.png";
inline constexpr char kPopupBoard[] = "popup_bg.png";
/// Lies across the top of a board, behind its title.
inline constexpr char kTitleBand[] = "popup_title_band.png";
inline constexpr char kMessageBox[] = "popup_dailyBonus_box.png";
inline constexpr char kDetailBox[] = "popup_dailyBonusDetail_box.png";
/// A message box with a sunken field for a price.
inline constexpr char kPriceBox[] = "popup_noMove_box.png";

/// The word stamped on a monster of rarity 3 or more as it is revealed.
inline constexpr const char* rarityWord(int rarity) {
    if (rarity >= 5) return "word_ultrarare.png";
    return rarity == 4 ? "word_superrare.png" : "word_rare.png";
}

/// The area of a popup's message.
inline constexpr Size kMessageArea{476, 416};
/// From the top of a menu screen to its title bar, and to the first cell of its list.
inline constexpr float kTitleBarTop = 151;
inline constexpr float kListHeadSpace = 264;

}  // namespace emberlyn::style
