#include "score/reverb.hpp"

#include "score/voice.hpp"

#include <cmath>

namespace Scores
{
namespace
{

/// In samples. They are primes, so that the echoes seldom coincide.
constexpr std::array<std::size_t, 8> WallDelays{1123, 1361, 1609, 1873, 2143, 2437, 2741, 3079};
constexpr std::array<std::size_t, 4> DiffuserDelays{139, 211, 367, 523};
constexpr double Diffusion = 0.6;
/// The pace of a low-pass filter at each wall, near 5 kHz, and of a high-pass one that keeps the bass dry, near 200 Hz.
constexpr double TrebleRate = 0.55;
constexpr double BassRate = 0.028;

class Delay
{
public:
    explicit Delay(std::size_t length) : samples(length) {}

    double Oldest() const { return samples[position]; }

    void Push(double sample)
    {
        samples[position] = sample;
        position = position + 1 < samples.size() ? position + 1 : 0;
    }

private:
    std::vector<double> samples;
    std::size_t position = 0;
};

struct Wall
{
    Delay Path;
    double Gain = 0;
    double Echo = 0;
};

/// Smears the sound in time through all-pass filters, so that a pluck's echo is a wash rather than a rattle.
double Diffuse(std::vector<Delay>& diffusers, double sample)
{
    for (Delay& diffuser : diffusers)
    {
        const double fed = sample + Diffusion * diffuser.Oldest();
        sample = diffuser.Oldest() - Diffusion * fed;
        diffuser.Push(fed);
    }
    return sample;
}

} // namespace

// A feedback delay network: every wall's echo is fed to all the others through a reflection that keeps the energy.
void AddReverb(Sound& sound, double level, double seconds)
{
    std::vector<Delay> diffusers(DiffuserDelays.begin(), DiffuserDelays.end());
    std::vector<Wall> walls;
    walls.reserve(WallDelays.size());
    for (const std::size_t delay : WallDelays)
        walls.push_back({Delay(delay), std::pow(0.001, static_cast<double>(delay) / (seconds * SampleRate))});

    const double wallLevel = level / std::sqrt(WallDelays.size());
    double bass = 0;
    for (Frame& frame : sound)
    {
        const double middle = (frame[0] + frame[1]) / 2;
        bass += BassRate * (middle - bass);
        const double input = Diffuse(diffusers, middle - bass);

        double sum = 0;
        for (Wall& wall : walls)
        {
            wall.Echo += TrebleRate * (wall.Path.Oldest() * wall.Gain - wall.Echo);
            sum += wall.Echo;
        }
        for (std::size_t i = 0; i < walls.size(); ++i)
        {
            walls[i].Path.Push((i % 4 < 2 ? input : -input) + walls[i].Echo - 2 * sum / WallDelays.size());
            frame[i % 2] += static_cast<float>(walls[i].Echo * wallLevel);
        }
    }
}

} // namespace Scores
