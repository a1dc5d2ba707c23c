// The echo of a soft room.
#pragma once

#include "score/sound.hpp"

namespace Scores
{

/// The echo falls by 60 dB in that many seconds; the sound must end in enough silence to hold it.
void AddReverb(Sound& sound, double level, double seconds);

} // namespace Scores
