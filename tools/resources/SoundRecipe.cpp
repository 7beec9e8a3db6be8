/*
 * Gathers sound recipes from a folder of tables and turns a recipe's text into timed notes.
 * readSoundRecipes only groups lines under their "sound" headings, without checking the music in
 * them. parseScore splits such text into a settings line and tracks, and lays out every track from
 * time 0. In a loop the first track sets the length, and shorter tracks repeat until they fill it.
 */
#include "resources/SoundRecipe.h"

#include <algorithm>
#include <cmath>

#include "resources/Expression.h"

namespace emberlyn {

namespace {

/// A "sound" line or a track: its first word, its key=value settings and its other words.
struct Line {
    std::string head;
    std::map<std::string, std::string> settings;
    std::vector<std::string> words;

    double number(const std::string& key, double fallback) const {
        return settings.contains(key) ? numberOf(settings.at(key)) : fallback;
    }
};

/// A line that begins with a bar continues the one before it.
std::vector<Line> parseLines(const std::string& recipe) {
    std::vector<Line> lines;
    for (const std::string& text : splitAt(recipe, '\n')) {
        std::vector<std::string> words = splitWords(text);
        if (words.empty()) continue;
        // A bar with no line before it has nothing to continue, so it starts a line whose head is
        // the bar itself.
        if (words[0] != "|" || lines.empty()) lines.push_back({.head = words[0]});
        for (size_t i = 1; i < words.size(); ++i) {
            // Only a word with exactly one '=' is a setting, and a later value for the same key
            // replaces the earlier one.
            if (const auto pair = splitAt(words[i], '='); pair.size() == 2) {
                lines.back().settings[pair[0]] = pair[1];
            } else if (words[i] != "|") {
                lines.back().words.push_back(words[i]);
            }
        }
    }
    return lines;
}

double hertzOf(const std::string& pitch) {
    // The letter's index in this string is its distance from C in semitones, with blanks standing
    // for the black keys: E is 4, F is 5 and A is 9.
    const size_t letter = std::string_view("C D EF G A B").find(pitch[0]);
    const bool altered = pitch.size() == 3 && (pitch[1] == '#' || pitch[1] == 'b');
    if (letter == pitch.npos || pitch.size() != 2u + altered || !std::isdigit(pitch.back())) {
        throw SourceError("'" + pitch + "' is not a note");
    }
    const int accidental = !altered ? 0 : pitch[1] == '#' ? 1 : -1;
    // Semitones from A4, which is 440 Hz. C5 is 0 - 9 + 12 = 3, about 523.3 Hz; Bb3 is 11 - 1 - 9
    // - 12 = -11, about 233.1 Hz.
    const int fromA4 = static_cast<int>(letter) + accidental - 9 + 12 * (pitch.back() - '4');
    return 440 * std::exp2(fromA4 / 12.0);
}

/// Adds one pass of a track from `time` on, and returns when it ends.
double playTrack(const Line& track, double step, double time, std::vector<Note>& notes) {
    const double shift = std::exp2(track.number("octave", 0));
    const auto play = [&](const std::string& pitch, double start, double steps, double octave) {
        // Without a '>' the front and the back are the same piece, so the note holds its pitch.
        const auto slide = splitAt(pitch, '>');
        notes.push_back({track.head, start, steps * step, hertzOf(slide.front()) * shift * octave,
                         hertzOf(slide.back()) * shift * octave, track.number("volume", 1)});
    };
    const std::string pattern =
        track.settings.contains("pattern") ? track.settings.at("pattern") : "";
    for (const std::string& word : track.words) {
        const auto pieces = splitAt(word, ':');
        const double steps = pieces.size() > 1 ? numberOf(pieces[1]) : 1;
        if (!(steps > 0)) throw SourceError("'" + word + "' has no length");
        const auto chord = splitAt(pieces[0], '+');
        if (pieces[0] != "-" && pattern.empty()) {
            for (const std::string& pitch : chord) play(pitch, time, steps, 1);
        } else if (pieces[0] != "-") {
            // The pattern starts afresh with each word and repeats when the word is longer. A
            // digit picks a chord note counted from 0, and digits past the chord go up an octave:
            // with C4+E4+G4, digit 4 gives note 4 % 3 = 1 and factor 1 << 1 = 2, which is E5.
            // Other characters are rests of one step.
            for (int i = 0; i < steps; ++i) {
                const char place = pattern[i % pattern.size()];
                if (!std::isdigit(place)) continue;
                const size_t index = place - '0';
                play(chord[index % chord.size()], time + i * step, 1, 1 << (index / chord.size()));
            }
        }
        time += steps * step;
    }
    return time;
}

}  // namespace

std::vector<SoundRecipe> readSoundRecipes(const std::filesystem::path& folder, Report& report) {
    std::vector<SoundRecipe> recipes;
    for (const auto& path : sourcesIn(folder)) {
        // Marks where this file's recipes begin, so that lines before its first "sound" line are
        // reported rather than added to the last recipe of the file before.
        const size_t earlier = recipes.size();
        for (const Row& row : readTable(path)) {
            std::string line;
            for (const std::string& cell : row.cells) line += cell + ' ';
            const std::vector<std::string> words = splitWords(line);
            if (words.size() > 1 && words[0] == "sound") recipes.push_back({row.place, words[1]});
            if (recipes.size() > earlier) {
                recipes.back().text += line + '\n';
            } else {
                report.errors.push_back(row.place + ": expected 'sound NAME'");
            }
        }
    }
    return recipes;
}

Score parseScore(const std::string& recipe) {
    std::vector<Line> lines = parseLines(recipe);
    // The first track must have notes of its own, because later tracks without words borrow from
    // the track before them.
    if (lines.size() < 2 || lines[1].words.empty()) throw SourceError("has no notes");
    Score score;
    score.level = lines[0].number("level", score.level);
    score.echo = lines[0].number("echo", score.echo);
    score.loops = lines[0].number("loop", 0) != 0;
    const double step = lines[0].number("step", 0.06);
    if (!(step > 0)) throw SourceError("a step must take some time");

    for (size_t i = 1; i < lines.size(); ++i) {
        // Lines are filled in order, so several wordless tracks in a row all end up with the same
        // notes.
        if (lines[i].words.empty()) lines[i].words = lines[i - 1].words;
        double end = playTrack(lines[i], step, 0, score.notes);
        // Half a step of slack absorbs rounding in the summed times. In a loop of 0.96 seconds
        // with a step of 0.06, a track of 0.48 plays twice and fits, while one of 0.36 plays three
        // times, reaches 1.08 and is refused.
        while (score.loops && end < score.length - step / 2) {
            end = playTrack(lines[i], step, end, score.notes);
        }
        if (score.loops && i > 1 && end > score.length + step / 2) {
            throw SourceError("the " + lines[i].head + " track does not end with the first track");
        }
        score.length = std::max(score.length, end);
    }
    return score;
}

}  // namespace emberlyn
