#include "score/renderer.hpp"

#include "score/reverb.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace Scores
{
namespace
{

/// Music and effects are added up when they are played, so each must stay well below full scale.
constexpr double HighestPeakDecibels = -4;
/// A tail this far below the peak is cut off.
constexpr double TailDecibels = -54;
constexpr double TailFadeTime = 0.02;
/// The seconds over which the ear adds up a short sound.
constexpr double LoudnessTime = 0.1;
/// In hertz: what lies below the first is removed; what lies below the second counts less towards loudness.
constexpr double RumblePitch = 25;
constexpr double BassPitch = 150;
/// Notes differ in strength by up to this share, as a player's do.
constexpr double Unevenness = 0.12;

std::size_t Frames(double seconds)
{
    return static_cast<std::size_t>(std::lround(seconds * SampleRate));
}

double FromDecibels(double decibels)
{
    return std::pow(10, decibels / 20);
}

float Magnitude(const Frame& frame)
{
    return std::max(std::abs(frame[0]), std::abs(frame[1]));
}

float Peak(const Sound& sound)
{
    return Magnitude(std::ranges::max(sound, {}, Magnitude));
}

void Scale(Frame& frame, double gain)
{
    for (float& sample : frame)
        sample *= static_cast<float>(gain);
}

void AddTrack(Sound& sound, const Track& track, std::mt19937& random)
{
    const double angle = (track.Pan + 1) * std::numbers::pi / 4;
    for (const Note& note : track.Notes)
    {
        const double chance = static_cast<double>(random()) / std::mt19937::max();
        const double gain = FromDecibels(track.Level) * note.Strength * (1 - Unevenness * chance);
        const auto left = static_cast<float>(gain * std::cos(angle));
        const auto right = static_cast<float>(gain * std::sin(angle));
        const std::vector<float> samples = track.Voice->Play(note.Tone, static_cast<unsigned>(random()));

        const std::size_t start = Frames(note.Start);
        sound.resize(std::max(sound.size(), start + samples.size()));
        for (std::size_t i = 0; i < samples.size(); ++i)
        {
            sound[start + i][0] += samples[i] * left;
            sound[start + i][1] += samples[i] * right;
        }
    }
}

void HighPass(Sound& sound, double pitch)
{
    const double rate = 1 - std::exp(-2 * std::numbers::pi * pitch / SampleRate);
    std::array<double, 2> low{};
    for (Frame& frame : sound)
    {
        for (std::size_t side = 0; side < frame.size(); ++side)
        {
            low[side] += rate * (frame[side] - low[side]);
            frame[side] -= static_cast<float>(low[side]);
        }
    }
}

// Every step before this one is linear, so the result is what the loop would sound like had it always been playing.
void WrapTail(Sound& sound, std::size_t length)
{
    for (std::size_t i = length; i < sound.size(); ++i)
    {
        sound[i % length][0] += sound[i][0];
        sound[i % length][1] += sound[i][1];
    }
    sound.resize(length);
}

void TrimTail(Sound& sound)
{
    const double quiet = Peak(sound) * FromDecibels(TailDecibels);
    while (Magnitude(sound.back()) < quiet)
        sound.pop_back();
    const std::size_t fade = std::min(sound.size(), Frames(TailFadeTime));
    for (std::size_t i = 0; i < fade; ++i)
        Scale(sound[sound.size() - 1 - i], static_cast<double>(i) / static_cast<double>(fade));
}

/// The root mean square of the loudest stretch of that many frames.
double Loudness(Sound sound, std::size_t stretch)
{
    HighPass(sound, BassPitch);
    const auto power = [&sound](std::size_t i) { return (sound[i][0] * sound[i][0] + sound[i][1] * sound[i][1]) / 2; };
    double sum = 0;
    double most = 0;
    for (std::size_t i = 0; i < sound.size(); ++i)
    {
        sum += power(i) - (i >= stretch ? power(i - stretch) : 0);
        most = std::max(most, sum);
    }
    return std::sqrt(most / static_cast<double>(stretch));
}

void SetLoudness(Sound& sound, const Score& score)
{
    const double gain =
        FromDecibels(score.Loudness) / Loudness(sound, score.Loops ? sound.size() : Frames(LoudnessTime));
    if (!std::isfinite(gain))
        throw ScoreError(score.File, score.LoudnessLine, "the score makes no sound");
    if (const double excess = 20 * std::log10(Peak(sound) * gain) - HighestPeakDecibels; excess > 0)
    {
        throw ScoreError(score.File, score.LoudnessLine,
                         fmt::format("the peaks would be too high: use \"loudness {:g}\" or less",
                                     std::floor(score.Loudness - excess)));
    }
    for (Frame& frame : sound)
        Scale(frame, gain);
}

} // namespace

Sound Render(const Score& score)
{
    Sound sound;
    std::mt19937 random;
    for (const Track& track : score.Tracks)
        AddTrack(sound, track, random);

    sound.resize(sound.size() + Frames(score.ReverbTime));
    if (score.ReverbLevel > 0)
        AddReverb(sound, score.ReverbLevel, score.ReverbTime);
    HighPass(sound, RumblePitch);
    if (score.Loops)
        WrapTail(sound, Frames(score.Length));
    else
        TrimTail(sound);
    SetLoudness(sound, score);
    return sound;
}

} // namespace Scores
