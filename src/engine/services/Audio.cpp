/*
 * Resolves sound names to files, passes them to the device and keeps track of the current music.
 * Without a device a file that exists counts as played, so the music state changes just as it
 * would with sound.
 */
#include "engine/services/Audio.h"

#include <functional>

#include "engine/base/Immortal.h"
#include "engine/base/Log.h"
#include "engine/services/Files.h"

namespace emberlyn {
namespace {

/// Offers `play` each file that the name may stand for, until it takes one.
bool playFirstUsable(const std::string& name, const std::function<bool(const std::string&)>& play) {
    bool exists = false;
    // "hit.ogg" is followed by "hit.wav". A name without a dot is kept whole, because rfind then
    // gives npos: "hit" also leads to "hit.wav".
    for (const auto& candidate : {name, name.substr(0, name.rfind('.')) + ".wav"}) {
        const auto path = Files::fullPath(candidate);
        if (path && play(*path)) return true;
        // Tells a file that was found but refused from one that was not found, for the log.
        exists |= path.has_value();
    }
    if (exists) {
        logWarning("the sound \"{}\" cannot be decoded", name);
    } else {
        logMissing("sound", name);
    }
    return false;
}

}  // namespace

Audio& Audio::sharedInstance() {
    return immortal<Audio>();
}

void Audio::playBackgroundMusic(const std::string& name, bool loop) {
    stopBackgroundMusic();
    if (playFirstUsable(name, [&](const std::string& path) {
            return !device_ || device_->playMusic(path, loop);
        })) {
        // Set only on success; after a failure the name stays empty, as stopBackgroundMusic left
        // it.
        music_ = name;
    }
}

void Audio::stopBackgroundMusic() {
    music_.clear();
    musicPaused_ = false;
    if (device_) device_->stopMusic();
}

void Audio::pauseBackgroundMusic() {
    setMusicPaused(true);
}

void Audio::resumeBackgroundMusic() {
    setMusicPaused(false);
}

void Audio::setMusicPaused(bool paused) {
    musicPaused_ = paused;
    if (device_) device_->setMusicPaused(paused);
}

int Audio::playEffect(const std::string& name, bool loop) {
    // Ids start at 1, and one is returned even when nothing could be played.
    const int id = ++lastEffectId_;
    playFirstUsable(name, [&](const std::string& path) {
        return !device_ || device_->playEffect(id, path, loop);
    });
    return id;
}

void Audio::stopEffect(int id) {
    if (device_) device_->stopEffect(id);
}

void Audio::stopAllEffects() {
    if (device_) device_->stopAllEffects();
}

}  // namespace emberlyn
