/*
 * Renders a score as WAV bytes. Each note is built in a buffer of its own from decaying sine
 * partials or filtered noise, shaped by its attack and release, and added to a mix that outlasts
 * the score. Room echoes follow, and then a loop's tail is folded onto its start. The peak is
 * measured last, because both steps change it, and the samples are scaled by it as they are
 * written.
 */
#include "resources/Synthesiser.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <map>
#include <numbers>
#include <random>

namespace emberlyn {

namespace {

using Samples = std::vector<float>;

constexpr double kTurn = 2 * std::numbers::pi;
// addNote writes up to a note's end plus its instrument's release, so this must exceed the longest
// release in the table, the bell's 0.9 seconds.
constexpr double kTailSeconds = 2;

struct Partial {
    double ratio;
    double strength;
    double decay;  ///< Per second.
};

/// A tone made of partials, or without any, noise filtered around the note's pitch.
struct Instrument {
    double attack;
    double release;
    std::vector<Partial> partials;
    // The share of the pitch by which it swings: 0.005 is half a percent either way.
    double vibrato = 0;
    double noiseDecay = 0;
};

// clang-format off
const std::map<std::string, Instrument> kInstruments = {
    {"harp", {0.003, 0.5, {{1, 1, 3}, {2, 0.45, 5}, {3, 0.22, 8}, {4, 0.1, 12}}}},
    {"bell", {0.002, 0.9, {{1, 1, 3}, {2, 0.3, 4}, {2.76, 0.16, 8}, {5.4, 0.08, 14}}}},
    {"wood", {0.002, 0.1, {{1, 1, 14}, {4, 0.3, 45}, {9.2, 0.08, 80}}}},
    {"flute", {0.04, 0.14, {{1, 1, 0.3}, {2, 0.25, 0.4}, {3, 0.1, 0.8}}, 0.005}},
    {"horn", {0.025, 0.12, {{1, 0.8, 0.5}, {2, 0.55, 0.6}, {3, 0.38, 0.9}, {4, 0.2, 1.4}, {5, 0.11, 2}}, 0.003}},
    {"pad", {0.25, 0.5, {{0.997, 0.5, 0.1}, {1.003, 0.5, 0.1}, {2.004, 0.25, 0.2}, {2.99, 0.1, 0.3}}}},
    {"bass", {0.006, 0.12, {{1, 1, 2}, {2, 0.55, 3.5}, {3, 0.25, 6}}}},
    {"sine", {0.004, 0.05, {{1, 1, 2}}}},
    {"drum", {0.002, 0.12, {{1, 1.5, 11}, {1.6, 0.4, 22}}}},
    {"hit", {0.001, 0.08, {}, 0, 20}},
    {"wind", {0.07, 0.2, {}, 0, 1.5}},
};
// clang-format on

size_t samplesIn(double seconds) {
    return static_cast<size_t>(std::lround(seconds * kSampleRate));
}

/// A table is several times quicker than std::sin, and music takes tens of millions of these.
float sineOfTurns(double turns) {
    static const auto table = [] {
        std::array<float, 16384> values;
        for (size_t i = 0; i < values.size(); ++i) values[i] = std::sin(kTurn * i / values.size());
        return values;
    }();
    return table[static_cast<int64_t>(turns * table.size()) & (table.size() - 1)];
}

void addPartial(Samples& voice, const Note& note, const Partial& partial, double vibrato) {
    // Tones above half the sample rate fold back as false lower ones. A partial whose higher end
    // passes 14400 Hz is left out altogether, a little below that limit.
    if (std::max(note.hertz, note.endHertz) * partial.ratio > kSampleRate * 0.45) return;
    const size_t held = samplesIn(note.length);
    // The factor per sample that brings the pitch to endHertz after `held` steps: from 440 to 880
    // Hz over 32000 samples it is the 32000th root of 2.
    const double slide = std::pow(note.endHertz / note.hertz, 1.0 / held);
    // A decay of 3 leaves e to the power -3, about 5 percent, after one second.
    const double fade = std::exp(-partial.decay / kSampleRate);
    double pace = note.hertz * partial.ratio / kSampleRate, strength = partial.strength, turns = 0;
    for (size_t i = 0; i < voice.size(); ++i, strength *= fade) {
        voice[i] += strength * sineOfTurns(turns);
        // The phase is summed sample by sample, so slides and the 5.2 Hz vibrato bend the pitch
        // without a jump in the wave.
        turns += pace * (1 + vibrato * sineOfTurns(i * (5.2 / kSampleRate)));
        // Once the held part is over, the release rings on at the final pitch.
        if (i < held) pace *= slide;
    }
}

void addNoise(Samples& voice, const Note& note, double decay) {
    // Seeding from the start time makes the same score give the same noise, while notes at
    // different times get different noise.
    std::minstd_rand random(samplesIn(note.start) + 1);
    const size_t held = samplesIn(note.length);
    const double slide = std::pow(note.endHertz / note.hertz, 1.0 / held);
    const double fade = std::exp(-decay / kSampleRate);
    double hertz = note.hertz, strength = 1.4, low = 0, band = 0;
    for (size_t i = 0; i < voice.size(); ++i, strength *= fade) {
        // A state-variable band-pass; the cap on its tuning keeps it stable.
        const double tuning = std::min(1.1, kTurn * hertz / kSampleRate);
        low += tuning * band;
        band += tuning * (2.0 * random() / random.max() - 1 - low - 0.7 * band);
        // A low pitch has a narrower band that lets less noise through; dividing by the root of
        // the tuning roughly evens out the loudness.
        voice[i] = strength * band / std::sqrt(tuning) * 0.6;
        if (i < held) hertz *= slide;
    }
}

void addNote(Samples& mix, const Note& note) {
    const auto found = kInstruments.find(note.instrument);
    if (found == kInstruments.end()) throw SourceError("no instrument '" + note.instrument + "'");
    const Instrument& instrument = found->second;
    Samples voice(samplesIn(note.length + instrument.release));
    if (instrument.partials.empty()) addNoise(voice, note, instrument.noiseDecay);
    for (const Partial& partial : instrument.partials) {
        addPartial(voice, note, partial, instrument.vibrato);
    }
    const double rise = samplesIn(instrument.attack), fall = samplesIn(instrument.release);
    const size_t start = samplesIn(note.start);
    for (size_t i = 0; i < voice.size(); ++i) {
        // The ending is squared when applied, so halfway through the release the level is a
        // quarter; the attack rises in a straight line.
        const double ending = std::min(1.0, (voice.size() - i) / fall);
        mix[start + i] += voice[i] * note.volume * std::min(1.0, i / rise) * ending * ending;
    }
}

/// Damped echoes of lengths that share no factor, which blur into the sound of a room.
void addRoom(Samples& mix, double amount) {
    // Each echo line reads this copy, so the five run side by side instead of feeding one another.
    const Samples dry = mix;
    for (const size_t delay : {1009, 1361, 1693, 2111, 2707}) {
        Samples line(delay);
        float damped = 0;
        for (size_t i = 0; i < mix.size(); ++i) {
            // Slot i % delay still holds what was written `delay` samples ago, about 32 ms for
            // 1009. The running average dulls each repeat, and the 0.68 fed back, being below 1,
            // makes the echoes die away.
            damped += 0.55f * (line[i % delay] - damped);
            line[i % delay] = dry[i] + 0.68f * damped;
            mix[i] += damped * amount * 0.4;
        }
    }
}

std::string wavFile(const Samples& samples, double gain) {
    std::string bytes;
    const auto put = [&](uint32_t value, int size) {
        for (int i = 0; i < size; ++i) bytes += static_cast<char>(value >> (8 * i));
    };
    bytes += "RIFF";
    // The size of all that follows this field: 4 bytes for "WAVE", 24 for the format chunk, 8 for
    // the data chunk's head, and then the samples.
    put(36 + samples.size() * 2, 4);
    bytes += "WAVEfmt ";
    put(16, 4);
    put(1, 2);  // PCM
    put(1, 2);  // Channels
    put(kSampleRate, 4);
    put(kSampleRate * 2, 4);
    put(2, 2);
    put(16, 2);
    bytes += "data";
    put(samples.size() * 2, 4);
    // A negative sample wraps to a large unsigned value whose low two bytes are its 16-bit form:
    // -1 is written as FF FF.
    for (const float sample : samples) put(std::lround(sample * gain * 32767), 2);
    return bytes;
}

}  // namespace

std::string synthesise(const Score& score) {
    Samples mix(samplesIn(score.length + kTailSeconds));
    for (const Note& note : score.notes) addNote(mix, note);
    addRoom(mix, score.echo);
    if (score.loops) {
        const size_t length = samplesIn(score.length);
        // The modulus lets a tail longer than the loop wrap several times: a loop of half a second
        // takes its two-second tail in four passes.
        for (size_t i = length; i < mix.size(); ++i) mix[i % length] += mix[i];
        mix.resize(length);
    }
    float peak = 0;
    for (const float sample : mix) peak = std::max(peak, std::abs(sample));
    // From here on the peak is above zero, which the division by it needs and which makes the
    // trimming stop at the loudest sample at the latest.
    if (peak == 0) throw SourceError("is silent");
    while (!score.loops && std::abs(mix.back()) < peak * 0.002) mix.pop_back();
    // With a peak of 2.5 and a level of 0.6 the gain is 0.24, so the loudest sample becomes 19660.
    // The cap at 1 keeps samples within 16 bits.
    return wavFile(mix, std::min(score.level, 1.0) / peak);
}

}  // namespace emberlyn
