// Measures the files that the build has packaged, as they decode.
#include "engine/storage/files.hpp"
#include "score/score.hpp"

#include <gtest/gtest.h>
#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <numeric>

namespace Scores
{
namespace
{

namespace fs = std::filesystem;
using Samples = std::vector<float>;

std::vector<fs::path> Packaged(const std::string& folder)
{
    // The iterator throws if the folder does not exist, so a package without it fails the test.
    const fs::directory_iterator files(Vessa::Files::ExecutableFolder() + "/content/resources/Audio/" + folder);
    return {begin(files), end(files)};
}

Samples DecodeWav(const fs::path& file)
{
    constexpr std::size_t HeaderSize = 44;
    // Skips a header of fixed size, so this reads only files whose samples start right at byte 44.
    // A shorter file makes substr throw.
    const std::string bytes = Vessa::Files::Read(file).substr(HeaderSize);
    std::vector<std::int16_t> whole(bytes.size() / sizeof(std::int16_t));
    std::memcpy(whole.data(), bytes.data(), bytes.size());
    Samples samples(whole.size());
    // Dividing by 32,767 maps the highest sample to 1 and 16,384 to about 0.5.
    std::ranges::transform(whole, samples.begin(), [](float sample) { return sample / INT16_MAX; });
    return samples;
}

std::array<Samples, 2> DecodeOgg(const fs::path& file)
{
    OggVorbis_File ogg{};
    if (ov_fopen(file.c_str(), &ogg) != 0)
        throw std::runtime_error("not an Ogg Vorbis file");
    std::array<Samples, 2> sides;
    float** decoded = nullptr;
    // The count is 0 at the end and negative on an error, and either ends the loop. It can also be
    // smaller than what was asked for, so the length comes from the count.
    for (long count = 0; (count = ov_read_float(&ogg, &decoded, SampleRate, nullptr)) > 0;)
    {
        // Reads two channels, so the music has to be stereo. The decoder owns the buffer and
        // reuses it, so the samples are copied before the next read.
        for (std::size_t side = 0; side < sides.size(); ++side)
            sides[side].insert(sides[side].end(), decoded[side], decoded[side] + count);
    }
    // Also closes the file that ov_fopen opened.
    ov_clear(&ogg);
    return sides;
}

void ExpectClean(const Samples& samples)
{
    // The samples must not be empty, as minmax needs at least one. Negating the lowest makes the
    // larger of the two the peak on either side.
    const auto [lowest, highest] = std::ranges::minmax(samples);
    EXPECT_LT(std::max(-lowest, highest), 0.7f) << "too little room to mix it with another";
    EXPECT_GT(highest, 0.02f) << "too quiet to hear";
    // The mean must be near zero, since an offset would use up room and cause a thump at start and
    // end. The sum starts from 0.0 to add in double precision.
    EXPECT_NEAR(std::reduce(samples.begin(), samples.end(), 0.0) / static_cast<double>(samples.size()), 0, 0.001);
}

/// How sharply the wave bends at a sample, with the end joined to the start. A click is a bend like none near it.
float Bend(const Samples& samples, std::ptrdiff_t at)
{
    // Negative positions count back from the end, so -1 is the last sample and 0 its successor. A
    // straight run of 0.1, 0.2, 0.3 bends by 0, while 0.1, 0.5, 0.1 bends by 0.8.
    const auto sample = [&samples](std::ptrdiff_t i) { return i < 0 ? samples.end()[i] : samples.begin()[i]; };
    return std::abs(sample(at - 1) - 2 * sample(at) + sample(at + 1));
}

TEST(ShippedSound, EffectsAreCleanAndGoFromSilenceToSilence)
{
    for (const fs::path& file : Packaged("SFX"))
    {
        SCOPED_TRACE(file.filename());
        const Samples samples = DecodeWav(file);
        ExpectClean(samples);
        // An effect that starts or stops away from zero would jump there, which is heard as a
        // click.
        EXPECT_NEAR(samples.front(), 0, 0.001);
        EXPECT_NEAR(samples.back(), 0, 0.001);
    }
}

TEST(ShippedSound, MusicIsCleanAndHasNoClickWhereItsEndMeetsItsStart)
{
    // The coding error, near -60 dB, differs on the two sides of the seam. A tail that is cut off steps far more.
    constexpr float CodingStep = 0.002f;
    for (const fs::path& file : Packaged("Music"))
    {
        SCOPED_TRACE(file.filename());
        for (const Samples& side : DecodeOgg(file))
        {
            ExpectClean(side);
            // Starting from the coding step sets a floor: in a very quiet passage a bend below
            // 0.003 still passes.
            float usual = CodingStep;
            // Takes the sharpest bend within a 50th of a second on both sides. The distance starts
            // at 2 because Bend also reads the neighbours: positions 1 and -2 would touch the
            // samples at the seam and raise the limit with the very click that is sought.
            for (int distance = 2; distance < SampleRate / 50; ++distance)
                usual = std::max({usual, Bend(side, distance), Bend(side, -1 - distance)});
            // Positions -1 and 0 are the two whose neighbours lie across the seam.
            EXPECT_LT(std::max(Bend(side, -1), Bend(side, 0)), 1.5f * usual);
        }
    }
}

TEST(ShippedSound, FitsItsShareOfThePackage)
{
    std::uintmax_t bytes = 0;
    for (const char* folder : {"Music", "SFX"})
    {
        for (const fs::path& file : Packaged(folder))
            bytes += fs::file_size(file);
    }
    // The limit is 9 MiB, or 9,437,184 bytes, for music and effects together.
    EXPECT_LT(bytes, 9u << 20);
}

} // namespace
} // namespace Scores
