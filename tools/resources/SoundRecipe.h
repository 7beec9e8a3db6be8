#pragma once

#include "resources/Source.h"

namespace emberlyn {

/// The lines that describe one sound, from its "sound" line up to the next.
struct SoundRecipe {
    std::string place;
    std::string name;
    std::string text;
};

std::vector<SoundRecipe> readSoundRecipes(const std::filesystem::path& folder, Report& report);

/// One note; times are in seconds, and the pitch slides from `hertz` to `endHertz`.
struct Note {
    std::string instrument;
    double start = 0;
    double length = 0;
    double hertz = 0;
    double endHertz = 0;
    double volume = 1;
};

/// What a recipe plays.
struct Score {
    std::vector<Note> notes;
    double length = 0;
    double level = 0.6;  ///< The peak, as a share of full scale.
    double echo = 0.15;
    bool loops = false;
};

/// Throws SourceError.
Score parseScore(const std::string& recipe);

}  // namespace emberlyn
