#pragma once

#include <string>

#include "engine/base/Ref.h"

/// A battle as the two tag texts of its saved files, and back.
namespace emberlyn {

class GameData;
enum class GameState;

/// Whether a battle that stands at this step can be taken up again.
bool isResumable(GameState state);

std::string writeStateText(const GameData& data);
std::string writeConstantText(const GameData& data);

/// Empty when either text is damaged, or when they describe a battle that cannot be played.
Ref<GameData> readSavedTexts(std::string stateText, std::string constantText);

/// Cuts the quest's and the helper's texts to their widths, between characters.
void cutTextsToWidth(GameData& data);

}  // namespace emberlyn
