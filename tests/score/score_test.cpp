/*
 * Parses short scores written as text and checks the resulting notes, the error messages and the
 * rendered samples. Parse feeds a string through the same stream reader that a file would use, and
 * Render turns the score into stereo sound. The later tests measure that sound directly, by
 * counting waves, summing power and comparing the two ends of a loop.
 */
#include "score/renderer.hpp"
#include "score/score_parser.hpp"

#include <gmock/gmock.h>

#include <cmath>
#include <sstream>

namespace Scores
{
namespace
{

Score Parse(const std::string& text)
{
    std::istringstream stream(text);
    // The name is used only in messages; the mistakes test expects it in front of the line number.
    return ParseScore(stream, "tune.score");
}

TEST(Score, ReadsLengthsChordsGlidesPhrasesAndRepeats)
{
    // At tempo 60 a beat lasts one second. The flute plays A4 at 0, then a glide at 0.5 that takes
    // over the length .5, then the phrase's chord at 1, which counts as two notes. That makes four
    // notes and two seconds.
    const Score score = Parse("tempo 60\nmeter 2\nloop\nphrase end Bb3+C#5:1! | # a comment\n"
                              "voice flute\nA4:.5 A3>A5 $end\nvoice drum -6 .5\nr:.5 A2?");

    const auto& tune = score.Tracks.at(0).Notes;
    ASSERT_EQ(tune.size(), 4u);
    EXPECT_DOUBLE_EQ(score.Length, 2);
    EXPECT_DOUBLE_EQ(tune[1].Start, 0.5);
    EXPECT_DOUBLE_EQ(tune[1].Tone.Length, 0.5);
    EXPECT_DOUBLE_EQ(tune[1].Tone.StartPitch, 220);
    EXPECT_DOUBLE_EQ(tune[1].Tone.EndPitch, 880);
    EXPECT_NEAR(tune[2].Tone.StartPitch, 233.08, 0.01);
    EXPECT_NEAR(tune[3].Tone.StartPitch, 554.37, 0.01);
    EXPECT_DOUBLE_EQ(tune[3].Start, 1);
    EXPECT_GT(tune[3].Strength, 1);

    const auto& beat = score.Tracks.at(1).Notes;
    ASSERT_EQ(beat.size(), 2u);
    // The drum's own part is one beat long, a rest and a note at 0.5. The loop repeats it to fill
    // the two seconds, so the second note falls at 1.5.
    EXPECT_DOUBLE_EQ(beat[1].Start, 1.5);
    EXPECT_LT(beat[1].Strength, 1);
}

TEST(Score, MistakesNameTheFileAndLine)
{
    // The number that opens each message is the line of the mistake, so the texts with a leading
    // line break expect 2. Only the start of a message is compared.
    const std::pair<const char*, const char*> cases[] = {
        {"", "1: the score has no notes"},
        {"\nspeed 3", "2: expected \"tempo N\""},
        {"tempo nan", "1: \"nan\" is not a number"},
        {"voice tuba", "1: there is no voice \"tuba\"; there are marimba"},
        {"voice flute\nC4 H4", "2: \"H4\" is not a note"},
        {"voice flute\nC4+", "2: \"\" is not a note"},
        {"voice flute\nC4:0", "2: \"0\" is not a number"},
        {"voice flute\nC4:4 |\nC4:3 |", "3: this bar line comes 3 beats into a bar of 4"},
        {"phrase a $a", "1: there is no phrase \"a\""},
        {"voice flute\nC4:256 r r", "2: the score is longer than"},
        {"loop\nvoice flute\nC4:3\nvoice bass\nC2:4", "2: this voice's 3 beats do not go evenly"},
        {"\nloudness -2\nvoice flute\nC5", "2: the peaks would be too high"},
    };
    for (const auto& [text, message] : cases)
    {
        EXPECT_THAT([text = text] { Render(Parse(text)); },
                    testing::ThrowsMessage<ScoreError>(testing::StartsWith(std::string("tune.score:") + message)));
    }
}

TEST(Score, ANoteSoundsAtItsPitchAndLoudness)
{
    const Sound sound = Render(Parse("tempo 60\nloop\nloudness -20\nvoice flute\nA5:1"));

    // One beat at tempo 60 is one second, and a looped score has no tail after it, so the length
    // is exact.
    ASSERT_EQ(std::ssize(sound), SampleRate);
    int rises = 0;
    double power = 0;
    for (std::size_t i = 1; i < sound.size(); ++i)
    {
        // Counts the upward crossings of zero, one for each wave, so over one second the count is
        // the pitch: 880 for A5.
        rises += sound[i - 1][0] < 0 && sound[i][0] >= 0;
        power += sound[i][0] * sound[i][0] / SampleRate;
    }
    EXPECT_NEAR(rises, 880, 8);
    // The sum is the mean square over one second; a level of -20 dB corresponds to 0.01.
    EXPECT_NEAR(10 * std::log10(power), -20, 0.5);
}

TEST(Score, ALoopOpensWithTheEchoOfItsEnd)
{
    // The only note fills the last half beat, so whatever sounds at the start must be its echo,
    // carried round the seam.
    const Sound sound = Render(Parse("loop\nreverb 1 2\nvoice marimba\nr:3.5 C5:.5"));

    const auto peak = [](auto first, auto last) { return std::abs((*std::max_element(first, last))[0]); };
    EXPECT_GT(peak(sound.begin(), sound.begin() + 500), peak(sound.end() - 500, sound.end()) / 2);
    // Extends the line through the last two samples by one step: 0.10 and 0.12 would give 0.14.
    // The first sample must lie close to that, or the loop would click.
    const float continued = 2 * sound.back()[0] - sound.end()[-2][0];
    EXPECT_NEAR(sound.front()[0], continued, peak(sound.begin(), sound.begin() + 500) / 50);
}

} // namespace
} // namespace Scores
