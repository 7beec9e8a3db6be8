#include "battle/save/GameSaveManager.h"

#include "battle/GameData.h"
#include "battle/save/SavedFile.h"
#include "battle/save/SavedText.h"
#include "data/MonsterMasterList.h"
#include "engine/services/Files.h"
#include "engine/services/PropertyList.h"
#include "tutorial/GamePlayTutorialManager.h"

namespace emberlyn {
namespace {

bool isTutorialOn() {
    return GamePlayTutorialManager::sharedInstance().isTutorialOn;
}

}  // namespace

std::string GameSaveManager::getGameSavePath() {
    return kSavedStateFile.path();
}

bool GameSaveManager::saveGameWithData(const GameData* data) {
    if (isTutorialOn() || !isResumable(data->gameState)) return false;
    // A file is replaced whole or not at all, so a failed write leaves the last save to resume.
    // A state without its fixed part resumes nothing until a later save writes that part.
    return kSavedStateFile.write(writeStateText(*data)) &&
           (Files::exists(kSavedConstantFile.path()) ||
            kSavedConstantFile.write(writeConstantText(*data)));
}

bool GameSaveManager::saveNewGameWithData(const GameData* data) {
    deleteSavedGame();
    return saveGameWithData(data);
}

Ref<GameData> GameSaveManager::getSavedGameData() {
    MonsterMasterList::sharedList().updateListInfo();
    if (isTutorialOn()) return nullptr;
    const auto state = PropertyList::readDictionary(kSavedStateFile.path());
    const auto constant = PropertyList::readDictionary(kSavedConstantFile.path());
    if (!state || !constant) return nullptr;
    if (!kSavedStateFile.isIntact(*state) || !kSavedConstantFile.isIntact(*constant)) {
        deleteSavedGame();
        return nullptr;
    }
    return readSavedTexts((*state)[kSavedStateFile.textKey].asString(),
                          (*constant)[kSavedConstantFile.textKey].asString());
}

void GameSaveManager::deleteSavedGame() {
    Files::remove(kSavedStateFile.path());
    Files::remove(kSavedConstantFile.path());
}

}  // namespace emberlyn
