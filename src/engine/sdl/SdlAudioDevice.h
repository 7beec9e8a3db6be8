#pragma once

#include <memory>

#include "engine/services/Audio.h"

namespace emberlyn {

/// The system's sound output, for Audio::setDevice; null when there is none, which it logs in one
/// line. Let go of it before SDL quits.
std::shared_ptr<AudioDevice> openSdlAudioDevice();

}  // namespace emberlyn
