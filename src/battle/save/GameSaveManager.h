#pragma once

#include <string>

#include "engine/base/Ref.h"

namespace emberlyn {

class GameData;

/// Keeps the running battle in two files, so that it resumes after any interruption: the part that
/// changes, rewritten at every save, and the part fixed at the start. Each carries a salted digest.
class GameSaveManager final {
public:
    GameSaveManager() = delete;

    static std::string getGameSavePath();

    /// False when a write failed, which leaves the last whole save in place. Also false, with the
    /// files left alone, during a tutorial battle and at a step from which a battle cannot be
    /// resumed.
    static bool saveGameWithData(const GameData* data);
    /// The first save of a battle, which must not inherit an earlier battle's constant file.
    static bool saveNewGameWithData(const GameData* data);
    /// The battle to resume; empty when there is none or it cannot be trusted.
    static Ref<GameData> getSavedGameData();
    static void deleteSavedGame();
};

}  // namespace emberlyn
