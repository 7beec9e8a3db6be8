#pragma once

#include <map>

#include "resources/Source.h"

namespace emberlyn {

/// Merges the text tables in `folder` into the three localisation files, by file name. A text
/// that the game's loader would drop or change is reported as an error.
std::map<std::string, std::string> mergeTexts(const std::filesystem::path& folder, Report& report);

}  // namespace emberlyn
