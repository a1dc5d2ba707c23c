// The machine's sound output, through SDL2_mixer. Music is streamed from its file; effects are kept once played.
#pragma once

#include "engine/audio/audio_device.hpp"

#include <memory>

namespace Vessa
{

/// Null, after a line in the log, when there is no sound device or it is already open.
std::unique_ptr<AudioDevice> OpenAudioDevice();

} // namespace Vessa
