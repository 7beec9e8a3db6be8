#pragma once

#include <vector>

#include "engine/base/Ref.h"

namespace emberlyn {

class GameData;
class UserGameData;
struct StartQuest;

/// The new battle for a "StartQuest" answer. The quest and the helper are those that `player` has
/// chosen, `team` holds player monster ids, and a tutorial step other than 0 makes it that tutorial
/// battle. Empty when the answer gives a battle that cannot be played, or names an unknown skill.
///
/// The caller sets up the tutorial manager, and then saves with `saveNewGameWithData`.
Ref<GameData> buildBattle(const StartQuest& answer, const UserGameData& player,
                          const std::vector<int>& team);

}  // namespace emberlyn
