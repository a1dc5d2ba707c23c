/*
 * Drives the audio system through a simulated world and checks which piece of music is current,
 * how loud it is, and which effects are really played. Music is observed by polling after the
 * clock has been run forward, effects through the EffectPlayed event, whose volumes the fixture
 * collects in order.
 */
#include "engine/audio/audio.hpp"
#include "engine/storage/resources.hpp"
#include "tests/support/test_world.hpp"

#include <gmock/gmock.h>

#include <cmath>

namespace Vessa
{
namespace
{

using testing::ElementsAre;
using testing::HasSubstr;

struct AudioTest : testing::Test
{
    AudioTest()
    {
        audio.EffectPlayed.Add([this](const AudioClip&, float volume) { volumes.push_back(volume); });
    }

    std::shared_ptr<AudioClip> Clip(const std::string& name)
    {
        return world.GetResources().Require<AudioClip>("Audio/" + name);
    }

    Testing::TestWorld world{{.ShippedContent = true}};
    Audio& audio = world.Get<Audio>();
    std::vector<float> volumes;
};

TEST_F(AudioTest, MusicFadesFromPieceToPieceEvenWhilePaused)
{
    // Game time stands still for the whole test, so the fades have to run on real time.
    world.GetClock().SetTimeScale(0);
    audio.SetMusicVolume(0.8f);
    audio.PlayMusic(Clip("Music/menu"));
    world.RunFor(1);
    EXPECT_FLOAT_EQ(audio.MusicLevel(), 0.8f);

    audio.PlayMusic(Clip("Music/shore"));
    world.RunFor(Audio::FadeOutTime / 2);
    // Halfway through the fade-out the old piece is still current, at half of 0.8.
    EXPECT_EQ(audio.Music()->Name(), "menu");
    EXPECT_NEAR(audio.MusicLevel(), 0.4f, 0.01f);

    // A request made during a fade replaces the one that was waiting, so caves follows and not
    // shore.
    audio.PlayMusic(Clip("Music/caves"));
    world.RunFor(1);
    EXPECT_EQ(audio.Music()->Name(), "caves");
    EXPECT_FLOAT_EQ(audio.MusicLevel(), 0.8f);

    audio.PlayMusic(nullptr);
    world.RunFor(1);
    EXPECT_EQ(audio.Music(), nullptr);

    // With nothing playing there is nothing to fade from, so the level is full at once.
    audio.PlayMusic(Clip("Music/game_over"), false);
    EXPECT_FLOAT_EQ(audio.MusicLevel(), 0.8f);
}

TEST_F(AudioTest, TurningBackDuringAFadeKeepsThePiece)
{
    audio.PlayMusic(Clip("Music/meadow"));
    world.RunFor(1);
    audio.PlayMusic(Clip("Music/shore"));
    world.RunFor(Audio::FadeOutTime / 2);
    audio.PlayMusic(Clip("Music/meadow"));

    // Had the fade gone on, the level would have sunk below 0.4 within these two seconds.
    EXPECT_FALSE(world.RunUntil([this] { return audio.MusicLevel() < 0.4f; }, 2));
    EXPECT_EQ(audio.Music()->Name(), "meadow");
}

TEST_F(AudioTest, AnEffectDoesNotPileUpOnItselfAndItsVolumeIsKeptInRange)
{
    audio.PlayEffect(*Clip("SFX/collect"), 3);
    audio.PlayEffect(*Clip("SFX/collect"), 0.9f);
    audio.PlayEffect(*Clip("SFX/jump"), NAN);
    world.RunFor(0.1);
    audio.PlayEffect(*Clip("SFX/collect"), 0.5f);

    // 3 is cut to 1, the second collect is dropped because it comes at the same moment as the
    // first, NAN becomes 0, and after a tenth of a second collect may sound again.
    EXPECT_THAT(volumes, ElementsAre(1, 0, 0.5f));
}

TEST_F(AudioTest, AMissingOrForeignFileIsLoggedOnceAndStaysSilent)
{
    world.AddFile("resources/Audio/text.wav", "no sound");
    for (const char* name : {"missing", "text", "missing", "text"})
        audio.PlayEffect(*Clip(name));

    // Four attempts give two errors, one for each name.
    EXPECT_THAT(world.TakeErrors(), ElementsAre(HasSubstr("Audio/missing"), HasSubstr("Audio/text.wav")));
    EXPECT_TRUE(volumes.empty());
}

} // namespace
} // namespace Vessa
