// The instruments. Each is a few sine waves and a band of noise, which swell and die away at their own rates.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Scores
{

constexpr int SampleRate = 44100;

/// One sound of a voice, in hertz and seconds. It glides from one pitch to the other over its length.
struct Tone
{
    double StartPitch = 440;
    double EndPitch = 440;
    double Length = 1;
};

struct Partial
{
    /// Its frequency over the note's.
    double Ratio = 1;
    double Level = 0;
    /// The seconds in which it falls to about a third, at concert A; 0 holds it.
    double Decay = 0;
};

struct Voice
{
    std::string_view Name;
    /// In seconds: the rise at the note's start, and the fall after its end.
    double Attack = 0.004;
    double Release = 0.1;
    /// The pitch's swing in a held note, as a share of it.
    double Vibrato = 0;
    std::vector<Partial> Partials;
    Partial Noise;

    /// The samples of one tone, from silence to silence. The seed varies the noise.
    std::vector<float> Play(const Tone& tone, unsigned seed) const;

    /// Null for an unknown name.
    static const Voice* Find(std::string_view name);
    static std::string Names();
};

} // namespace Scores
