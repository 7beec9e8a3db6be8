#pragma once

#include <string>

namespace emberlyn {

/// Plays music and sound effects, unless the player has switched sound off.
class SoundHelper final {
public:
    static constexpr int kNoEffect = -1;

    static SoundHelper& sharedInstance();

    /// Loops the track. One that is already playing goes on; "" stops the music.
    void playOrReplaceBgMusic(const std::string& track);
    /// Plays the track last asked for, once sound is back on.
    void continueBgMusic();
    void stopBgMusic();
    /// "" when no music is playing.
    const std::string& currentTrack() const { return currentTrack_; }

    /// Both return the id with which Audio stops the effect, or kNoEffect.
    int playSoundEffect(const std::string& name);
    int playSoundEffectRepeated(const std::string& name);

private:
    std::string currentTrack_;
    std::string requestedTrack_;
};

}  // namespace emberlyn
