/*
 * Puts the sound setting in front of Audio. requestedTrack_ keeps the last request even while
 * sound is off, and currentTrack_ the one started and not stopped since, so the music can resume
 * later.
 */
#include "app/SoundHelper.h"

#include "data/SettingsKeys.h"
#include "engine/services/Audio.h"
#include "engine/services/Settings.h"

namespace emberlyn {
namespace {

bool mayPlay(const std::string& name) {
    return !name.empty() && !Settings::sharedInstance().getBool(setting::kIsSoundOff);
}

}  // namespace

SoundHelper& SoundHelper::sharedInstance() {
    static SoundHelper instance;
    return instance;
}

void SoundHelper::playOrReplaceBgMusic(const std::string& track) {
    // Stored before the check, so that continueBgMusic can play a track asked for while sound was
    // off.
    requestedTrack_ = track;
    if (!mayPlay(track)) {
        stopBgMusic();
    } else if (track != currentTrack_) {
        Audio::sharedInstance().playBackgroundMusic(track, true);
        currentTrack_ = track;
    }
}

void SoundHelper::continueBgMusic() {
    if (!requestedTrack_.empty()) playOrReplaceBgMusic(requestedTrack_);
}

void SoundHelper::stopBgMusic() {
    // requestedTrack_ is left alone, so a stopped track can still be continued.
    if (currentTrack_.empty()) return;
    Audio::sharedInstance().stopBackgroundMusic();
    currentTrack_.clear();
}

int SoundHelper::playSoundEffect(const std::string& name) {
    return mayPlay(name) ? Audio::sharedInstance().playEffect(name) : kNoEffect;
}

int SoundHelper::playSoundEffectRepeated(const std::string& name) {
    return mayPlay(name) ? Audio::sharedInstance().playEffect(name, true) : kNoEffect;
}

}  // namespace emberlyn
