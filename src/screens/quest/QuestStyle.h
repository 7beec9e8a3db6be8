#pragma once

#include "engine/base/Geometry.h"

namespace emberlyn {

/// The background, music and text colours that the screens of the quest road share.
namespace quest_style {

inline constexpr char kBackground[] = "bg_monsterteam.png";
inline constexpr char kMusic[] = "bgm_map.m4a";

/// The second line of a row.
inline constexpr Color kDetail{240, 230, 173};
inline constexpr Color kGrey{166, 166, 166};
inline constexpr Color kRed{255, 0, 0};
inline constexpr Color kGreen{0, 255, 0};
inline constexpr Color kYellow{255, 255, 0};

}  // namespace quest_style

}  // namespace emberlyn
