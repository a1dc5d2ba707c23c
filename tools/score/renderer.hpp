// Turns a score into sound, the same each time.
#pragma once

#include "score/score.hpp"
#include "score/sound.hpp"

namespace Scores
{

/// A loop has exactly the score's length, and what rings on past its end is heard at its start. Anything else runs
/// until it has died away. Throws ScoreError when the loudness asked for leaves too little room for the peaks.
Sound Render(const Score& score);

} // namespace Scores
