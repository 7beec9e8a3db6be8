#pragma once

#include <memory>
#include <string>

namespace emberlyn {

/// What makes the sounds heard. Paths are those of existing files.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    /// False when the file cannot be decoded.
    virtual bool playMusic(const std::string& path, bool loop) = 0;
    virtual void stopMusic() = 0;
    virtual void setMusicPaused(bool paused) = 0;
    /// False when the file cannot be decoded.
    virtual bool playEffect(int id, const std::string& path, bool loop) = 0;
    virtual void stopEffect(int id) = 0;
    virtual void stopAllEffects() = 0;
};

/// Music and sound effects by name. A file of exactly that name is tried first, then the WAV of
/// the same stem. Without a device everything works the same, silently.
class Audio final {
public:
    static Audio& sharedInstance();

    void setDevice(std::shared_ptr<AudioDevice> device) { device_ = std::move(device); }

    void playBackgroundMusic(const std::string& name, bool loop = true);
    void stopBackgroundMusic();
    void pauseBackgroundMusic();
    void resumeBackgroundMusic();
    /// The music that is playing or paused; "" when there is none.
    const std::string& getBackgroundMusic() const { return music_; }
    bool isBackgroundMusicPlaying() const { return !music_.empty() && !musicPaused_; }

    /// Returns an id for stopEffect.
    int playEffect(const std::string& name, bool loop = false);
    void stopEffect(int id);
    void stopAllEffects();

private:
    void setMusicPaused(bool paused);

    std::shared_ptr<AudioDevice> device_;
    std::string music_;
    bool musicPaused_ = false;
    int lastEffectId_ = 0;
};

}  // namespace emberlyn
