// Reads the text of a score.
#pragma once

#include "score/score.hpp"

#include <iosfwd>

namespace Scores
{

/// Throws ScoreError, which names the file as given here.
Score ParseScore(std::istream& text, const std::string& file);

} // namespace Scores
