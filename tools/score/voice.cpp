/*
 * Holds the table of instruments and computes the samples of a single tone. Play first works out
 * the pitch at each sample, and the partials and the noise both follow that curve, so glide and
 * vibrato move them together. Each adds its own decaying signal to one shared buffer, which is
 * finally shaped by the attack and release. Find and Names read the same table, which is built on
 * first use and stays unchanged, so the pointers Find gives remain valid.
 */
#include "score/voice.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <random>

namespace Scores
{
namespace
{

using std::numbers::pi;

constexpr double ConcertPitch = 440;
/// In hertz. Partials above it would sound thin, and soon fold back as false tones.
constexpr double HighestPartial = 12000;
// A level of 1e-5 is 100 dB below full scale; the loops stop there to save the work on a long
// tail.
constexpr double Inaudible = 1e-5;
constexpr double VibratoRate = 5.1;
constexpr double VibratoOnsetTime = 0.45;
/// High notes die sooner, as those of bars and strings do.
constexpr double DecayPitchExponent = 0.35;
/// The noise band's width over its centre frequency.
constexpr double NoiseWidth = 0.6;

const std::vector<Voice>& AllVoices()
{
    // The numbers of a partial are its ratio, level and decay. Without a decay it holds its level,
    // as in "pad" and "wind". A voice without Noise has noise of level 0, for which AddNoise adds
    // nothing.
    static const std::vector<Voice> voices{
        {.Name = "marimba",
         .Attack = 0.003,
         .Release = 0.35,
         .Partials = {{1, 1, 0.36}, {2, 0.05, 0.2}, {4, 0.3, 0.07}, {9.9, 0.05, 0.02}}},
        {.Name = "kalimba",
         .Attack = 0.003,
         .Release = 0.6,
         .Partials = {{1, 1, 0.6}, {2, 0.14, 0.3}, {3, 0.04, 0.15}, {5.95, 0.12, 0.035}}},
        {.Name = "bell",
         .Attack = 0.002,
         .Release = 0.6,
         .Partials = {{1, 0.8, 0.7}, {1.003, 0.2, 0.9}, {2, 0.25, 0.35}, {3, 0.07, 0.2}, {4.2, 0.05, 0.07}}},
        {.Name = "pluck",
         .Release = 0.25,
         .Partials =
             {{1, 0.8, 0.55}, {2, 0.45, 0.3}, {3, 0.25, 0.18}, {4, 0.12, 0.11}, {5, 0.05, 0.08}, {6, 0.04, 0.05}}},
        {.Name = "flute",
         .Attack = 0.045,
         .Release = 0.09,
         .Vibrato = 0.005,
         .Partials = {{1, 0.6, 3}, {2, 0.15, 2}, {3, 0.06, 1.2}, {4, 0.015, 0.8}},
         .Noise = {2, 0.02, 0.25}},
        {.Name = "reed",
         .Attack = 0.012,
         .Release = 0.06,
         .Vibrato = 0.004,
         .Partials = {{1, 0.6, 2}, {2, 0.08, 2}, {3, 0.24, 1}, {5, 0.09, 0.6}, {7, 0.03, 0.4}}},
        {.Name = "pad",
         .Attack = 0.45,
         .Release = 0.7,
         .Partials =
             {{1, 0.4}, {1.0035, 0.14}, {0.9971, 0.1}, {2.002, 0.14}, {1.995, 0.06}, {3.003, 0.05}, {4, 0.015}}},
        // Its overtones carry the line on a phone, whose speaker cannot play the fundamental.
        {.Name = "bass",
         .Attack = 0.008,
         .Release = 0.08,
         .Partials = {{1, 0.8, 0.6}, {2, 0.42, 0.35}, {3, 0.18, 0.2}, {4, 0.07, 0.12}}},
        {.Name = "tone",
         .Attack = 0.006,
         .Release = 0.05,
         .Partials = {{1, 0.8, 0.25}, {2, 0.16, 0.15}, {3, 0.05, 0.1}}},
        {.Name = "drop", .Attack = 0.002, .Release = 0.04, .Partials = {{1, 1, 0.05}, {2, 0.08, 0.03}}},
        {.Name = "wood",
         .Attack = 0.001,
         .Release = 0.04,
         .Partials = {{1, 1, 0.028}, {2.4, 0.35, 0.014}, {4.1, 0.1, 0.008}},
         .Noise = {3, 0.1, 0.006}},
        {.Name = "drum",
         .Attack = 0.002,
         .Partials = {{1, 1, 0.055}, {1.6, 0.3, 0.035}, {2.3, 0.15, 0.02}},
         .Noise = {5, 0.06, 0.01}},
        {.Name = "shaker", .Attack = 0.009, .Release = 0.05, .Noise = {1, 0.5, 0.07}},
        {.Name = "spray", .Attack = 0.012, .Release = 0.15, .Noise = {1, 0.5, 0.2}},
        {.Name = "wind", .Attack = 1.2, .Release = 1.8, .Noise = {1, 0.5}},
    };
    return voices;
}

/// The sine of that many whole turns, which must not be negative. Several times as quick as std::sin.
double SineOfTurns(double turns)
{
    // The table has one entry more than it has steps, so that index + 1 is valid in the last step
    // too.
    constexpr std::size_t Steps = 2048;
    static const auto table = []
    {
        std::array<double, Steps + 1> values{};
        for (std::size_t i = 0; i <= Steps; ++i)
            values[i] = std::sin(2 * pi * static_cast<double>(i) / Steps);
        return values;
    }();
    // Only the fraction of a turn counts: 3.25 turns give position 512, a quarter of the table,
    // where the sine is 1. A negative fraction would give an invalid index.
    const double position = (turns - static_cast<int>(turns)) * Steps;
    const auto index = static_cast<unsigned>(position);
    return table[index] + (table[index + 1] - table[index]) * (position - index);
}

// Rises from 0 to 1 with level ends, so fades start and stop without a kink. A share of 0.25 gives
// about 0.16, and shares outside the range stay at the nearer end.
double SmoothStep(double share)
{
    share = std::clamp(share, 0.0, 1.0);
    return share * share * (3 - 2 * share);
}

/// What is left of the partial's level after one sample.
double DecayPerSample(const Partial& partial, const Tone& tone)
{
    // At 880 Hz the factor is 0.5^0.35, about 0.78, so a decay of 0.36 s becomes 0.28 s. The start
    // pitch decides, even if the tone glides.
    const double seconds = partial.Decay * std::pow(ConcertPitch / tone.StartPitch, DecayPitchExponent);
    return seconds > 0 ? std::exp(-1 / (seconds * SampleRate)) : 1;
}

/// The pitch at each sample, in turns per sample.
std::vector<double> PitchCurve(const Voice& voice, const Tone& tone)
{
    std::vector<double> curve(static_cast<std::size_t>((tone.Length + voice.Release) * SampleRate));
    // A constant factor per sample makes the glide even to the ear: from 440 to 880 Hz it passes
    // about 622 halfway. The end pitch then holds through the release.
    const double glide = std::pow(tone.EndPitch / tone.StartPitch, 1 / (tone.Length * SampleRate));
    double pitch = tone.StartPitch / SampleRate;
    for (std::size_t i = 0; i < curve.size(); ++i)
    {
        const double time = static_cast<double>(i) / SampleRate;
        // The vibrato goes into the curve but not into pitch, where it would build up from sample
        // to sample.
        curve[i] = pitch * (1 + voice.Vibrato * SmoothStep(time / VibratoOnsetTime) * SineOfTurns(time * VibratoRate));
        if (time < tone.Length)
            pitch *= glide;
    }
    return curve;
}

void AddPartial(std::vector<float>& samples, const std::vector<double>& pitch, const Partial& partial, const Tone& tone)
{
    // A partial is left out for the whole tone if either end of the glide takes it too high. A
    // ratio of 9.9 is dropped above about 1212 Hz.
    if (partial.Ratio * std::max(tone.StartPitch, tone.EndPitch) > HighestPartial)
        return;
    const double decay = DecayPerSample(partial, tone);
    double level = partial.Level;
    double turns = 0;
    for (std::size_t i = 0; i < samples.size() && level > Inaudible; ++i)
    {
        samples[i] += static_cast<float>(level * SineOfTurns(turns));
        // The phase is summed step by step, so it stays continuous while the pitch changes; time
        // multiplied by the current pitch would jump.
        turns += pitch[i] * partial.Ratio;
        level *= decay;
    }
}

/// White noise through a state-variable band-pass filter that follows the pitch.
void AddNoise(std::vector<float>& samples, const std::vector<double>& pitch, const Partial& noise, const Tone& tone,
              unsigned seed)
{
    // The standard fixes this generator's sequence, so the same seed gives the same noise with any
    // library. The scaling below is done by hand because the results of the standard distributions
    // may differ.
    std::mt19937 random(seed);
    const double decay = DecayPerSample(noise, tone);
    double level = noise.Level;
    double bandState = 0;
    double lowState = 0;
    for (std::size_t i = 0; i < samples.size() && level > Inaudible; ++i)
    {
        // The cap keeps the tangent well away from half a turn per sample, where it grows without
        // limit.
        const double tuning = std::tan(pi * std::min(pitch[i] * noise.Ratio, HighestPartial / SampleRate));
        const double white = 2.0 * static_cast<double>(random()) / std::mt19937::max() - 1;
        const double band = (bandState + tuning * (white - lowState)) / (1 + tuning * (tuning + NoiseWidth));
        const double low = lowState + tuning * band;
        // Both states change only after band and low are known, since each of those is computed
        // from the states of the previous sample.
        bandState = 2 * band - bandState;
        lowState = 2 * low - lowState;
        // A low band is narrow and passes less of the noise; the division evens that out.
        samples[i] += static_cast<float>(level * band / std::sqrt(tuning));
        level *= decay;
    }
}

} // namespace

std::vector<float> Voice::Play(const Tone& tone, unsigned seed) const
{
    const std::vector<double> pitch = PitchCurve(*this, tone);
    std::vector<float> samples(pitch.size());
    for (const Partial& partial : Partials)
        AddPartial(samples, pitch, partial, tone);
    AddNoise(samples, pitch, Noise, tone, seed);

    // Both fades multiply, so a note shorter than its attack starts to fall before it has fully
    // risen. The release share is above 1 until the tone's length and is clamped; with a release
    // of 0.2 s it is 0.5 after 0.1 s. Attack must be above zero, or the first sample would be 0 /
    // 0.
    for (std::size_t i = 0; i < samples.size(); ++i)
    {
        const double time = static_cast<double>(i) / SampleRate;
        samples[i] *= static_cast<float>(SmoothStep(time / Attack) * SmoothStep(1 - (time - tone.Length) / Release));
    }
    return samples;
}

// The names must match exactly, including case.
const Voice* Voice::Find(std::string_view name)
{
    const auto found = std::ranges::find(AllVoices(), name, &Voice::Name);
    return found == AllVoices().end() ? nullptr : &*found;
}

std::string Voice::Names()
{
    std::string names;
    for (const Voice& voice : AllVoices())
        names.append(names.empty() ? "" : ", ").append(voice.Name);
    return names;
}

} // namespace Scores
