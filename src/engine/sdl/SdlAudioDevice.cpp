#include "engine/sdl/SdlAudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <array>
#include <map>
#include <utility>

namespace emberlyn {
namespace {

constexpr int kChannels = 32;

class SdlAudioDevice final : public AudioDevice {
public:
    SdlAudioDevice() { Mix_AllocateChannels(kChannels); }
    ~SdlAudioDevice() override {
        stopMusic();
        stopAllEffects();
        for (const auto& [path, effect] : effects_) Mix_FreeChunk(effect);
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    bool playMusic(const std::string& path, bool loop) override {
        stopMusic();
        music_ = Mix_LoadMUS(path.c_str());
        return music_ && Mix_PlayMusic(music_, loop ? -1 : 1) == 0;
    }
    void stopMusic() override {
        Mix_HaltMusic();
        Mix_FreeMusic(std::exchange(music_, nullptr));
    }
    void setMusicPaused(bool paused) override { paused ? Mix_PauseMusic() : Mix_ResumeMusic(); }

    bool playEffect(int id, const std::string& path, bool loop) override {
        const auto [entry, isNew] = effects_.try_emplace(path);
        if (isNew) entry->second = Mix_LoadWAV(path.c_str());
        if (!entry->second) return false;
        // With every channel busy, one more effect would not be heard anyway.
        const int channel = Mix_PlayChannel(-1, entry->second, loop ? -1 : 0);
        if (channel >= 0) playing_[channel] = id;
        return true;
    }
    void stopEffect(int id) override {
        for (int channel = 0; channel < kChannels; ++channel) {
            if (playing_[channel] == id) Mix_HaltChannel(channel);
        }
    }
    void stopAllEffects() override { Mix_HaltChannel(-1); }

private:
    Mix_Music* music_ = nullptr;
    std::map<std::string, Mix_Chunk*> effects_;
    std::array<int, kChannels> playing_{};
};

}  // namespace

std::shared_ptr<AudioDevice> openSdlAudioDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return nullptr;
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) == 0)
        return std::make_shared<SdlAudioDevice>();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
}

}  // namespace emberlyn
