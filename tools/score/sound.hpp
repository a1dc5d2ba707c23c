// Stereo sound in memory, at SampleRate. Full scale is 1.
#pragma once

#include <array>
#include <vector>

namespace Scores
{

/// Left and right.
using Frame = std::array<float, 2>;
using Sound = std::vector<Frame>;

} // namespace Scores
