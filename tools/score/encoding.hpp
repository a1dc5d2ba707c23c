// The bytes of the two kinds of sound file that the game plays.
#pragma once

#include "score/sound.hpp"

#include <string>

namespace Scores
{

/// Mono and uncompressed, for effects: they start without being decoded first.
std::string EncodeWav(const Sound& sound);

/// Stereo Ogg Vorbis, for music. It keeps the exact number of frames, which a loop needs.
std::string EncodeOgg(const Sound& sound);

} // namespace Scores
