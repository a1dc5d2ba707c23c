// A piece of music or an effect, as its text describes it. The format is in docs/sound.md.
#pragma once

#include "score/voice.hpp"

#include <stdexcept>

namespace Scores
{

/// A mistake in a score. The message starts with "file:line: ".
struct ScoreError : std::runtime_error
{
    ScoreError(const std::string& file, int line, const std::string& message)
        : runtime_error(file + ":" + std::to_string(line) + ": " + message)
    {
    }
};

struct Note
{
    /// In seconds.
    double Start = 0;
    Scores::Tone Tone;
    double Strength = 1;
};

/// What one voice plays.
struct Track
{
    const Scores::Voice* Voice = nullptr;
    /// In decibels.
    double Level = 0;
    /// From -1, left, to 1, right.
    double Pan = 0;
    std::vector<Note> Notes;
};

struct Score
{
    std::string File;
    /// In seconds, up to the end of the last note or rest.
    double Length = 0;
    bool Loops = false;
    /// The echo's strength beside the direct sound, and the seconds in which it dies away.
    double ReverbLevel = 0;
    double ReverbTime = 1;
    /// In decibels below full scale, with the line that set it.
    double Loudness = -22;
    int LoudnessLine = 1;
    std::vector<Track> Tracks;
};

} // namespace Scores
