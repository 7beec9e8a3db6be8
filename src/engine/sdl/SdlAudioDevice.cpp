#include "engine/sdl/SdlAudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include <array>
#include <map>
#include <utility>

#include "engine/base/Log.h"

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

/// Keeps ALSA, while it lives, from writing to standard error. Without a sound card ALSA tells
/// the terminal about every step of its search for one; the one line that matters is ours. SDL
/// loads ALSA by itself, so it is reached only when SDL has loaded it.
class QuietAlsa final {
public:
    QuietAlsa() : alsa_(dlopen("libasound.so.2", RTLD_NOW | RTLD_NOLOAD)) {
        if (alsa_) setHandler_ = reinterpret_cast<SetHandler>(dlsym(alsa_, kSetHandler));
        if (setHandler_) setHandler_(&ignore);
    }
    ~QuietAlsa() {
        // Null brings back ALSA's own handler.
        if (setHandler_) setHandler_(nullptr);
        if (alsa_) dlclose(alsa_);
    }
    QuietAlsa(const QuietAlsa&) = delete;

private:
    using Handler = void (*)(const char* file, int line, const char* function, int error,
                             const char* format, ...);
    using SetHandler = int (*)(Handler);
    static constexpr const char* kSetHandler = "snd_lib_error_set_handler";

    static void ignore(const char*, int, const char*, int, const char*, ...) {}

    void* alsa_;
    SetHandler setHandler_ = nullptr;
};

}  // namespace

std::shared_ptr<AudioDevice> openSdlAudioDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        const QuietAlsa quiet;
        if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) == 0)
            return std::make_shared<SdlAudioDevice>();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    logDebug("no sound device ({}); playing silently", SDL_GetError());
    return nullptr;
}

}  // namespace emberlyn
