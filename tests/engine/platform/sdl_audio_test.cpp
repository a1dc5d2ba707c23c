// The real mixer on SDL's dummy driver, heard through its last stage.
#include "engine/audio/audio.hpp"
#include "engine/platform/sdl_audio.hpp"
#include "engine/storage/resources.hpp"
#include "tests/support/test_world.hpp"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gmock/gmock.h>

#include <condition_variable>
#include <span>

namespace Vessa
{
namespace
{

using testing::ElementsAre;
using testing::HasSubstr;

/// Keeps the peak of each buffer that the mixer's thread makes while it lives.
class MixListener
{
public:
    // SDL_mixer has a single slot for this callback, so two listeners must not live at once. The
    // fields have their initial values before the mixer's thread can see them.
    MixListener() { Mix_SetPostMix(Hear, this); }
    // Without this the mixer's thread would go on calling into a destroyed listener.
    ~MixListener() { Mix_SetPostMix(nullptr, nullptr); }

    /// The highest sample of the first few buffers that are not silent; 0 if none comes.
    int Peak()
    {
        std::unique_lock lock(mutex);
        isCounting = true;
        // Five sounding buffers end the wait, and so do twelve buffers of any kind. A silent mix
        // therefore returns 0 after twelve instead of running into the timeout.
        const auto isDone = [this] { return soundingBuffers >= BuffersMeasured || buffers >= BuffersAwaited; };
        EXPECT_TRUE(heard.wait_for(lock, std::chrono::seconds(30), isDone));
        return peak;
    }

private:
    // A fixed number of sounding buffers makes the peaks of two runs comparable, since both
    // measure the same stretch of the sound.
    static constexpr int BuffersMeasured = 5;
    static constexpr int BuffersAwaited = 12;

    static void Hear(void* self, Uint8* bytes, int size)
    {
        auto& listener = *static_cast<MixListener*>(self);
        // The size is in bytes, and the samples are read as signed 16-bit numbers.
        const std::span samples(static_cast<const Sint16*>(static_cast<void*>(bytes)), size / sizeof(Sint16));
        const int highest = std::ranges::max(samples);

        const std::scoped_lock lock(listener.mutex);
        listener.buffers += listener.isCounting;
        // The counter runs on past the limit, but buffers after the fifth sounding one no longer
        // change the peak.
        if (highest > 0 && listener.soundingBuffers++ < BuffersMeasured)
            listener.peak = std::max(listener.peak, highest);
        listener.heard.notify_one();
    }

    // Guards the fields below, which the mixer's thread writes while the test waits on them.
    std::mutex mutex;
    std::condition_variable heard;
    /// Silence is counted only once Peak waits, however long the sound took to load.
    bool isCounting = false;
    int buffers = 0;
    int soundingBuffers = 0;
    int peak = 0;
};

struct SdlAudio : testing::Test
{
    ~SdlAudio() override { SDL_ResetHint(SDL_HINT_AUDIODRIVER); }

    void Open(const char* driver)
    {
        // The old device goes first and the hint is set before the new one opens, because SDL
        // reads the hint when its audio starts. The override priority also beats an environment
        // variable.
        audio.SetDevice(nullptr);
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver, SDL_HINT_OVERRIDE);
        audio.SetDevice(OpenAudioDevice());
    }

    /// What a fresh device makes of the action.
    int PeakOf(const std::function<void()>& action)
    {
        // One second lets earlier music fade out, so it cannot sound on the new device. The
        // listener is installed before the action in order to catch the sound from its start.
        audio.PlayMusic(nullptr);
        world.RunFor(1);
        Open("dummy");
        MixListener listener;
        action();
        return listener.Peak();
    }

    std::shared_ptr<AudioClip> Clip(const std::string& name)
    {
        return world.GetResources().Require<AudioClip>("Audio/" + name);
    }

    Testing::TestWorld world{{.ShippedContent = true}};
    Audio& audio = world.Get<Audio>();
};

TEST_F(SdlAudio, VolumesChangeTheMix)
{
    // An effect takes its volume with the call, while music follows a setting made beforehand.
    const std::function<void(float)> ways[] = {
        [this](float volume) { audio.PlayEffect(*Clip("SFX/collect"), volume); },
        [this](float volume)
        {
            audio.SetMusicVolume(volume);
            audio.PlayMusic(Clip("Music/game_over"), false);
        },
    };
    for (const auto& play : ways)
    {
        const int full = PeakOf([&] { play(1); });
        EXPECT_GT(full, 2000);
        // The tolerance is 2 percent of the full peak: for 8000, the quarter must lie within 160
        // of 2000.
        EXPECT_NEAR(PeakOf([&] { play(0.25f); }), full / 4.0, full / 50.0);
        EXPECT_EQ(PeakOf([&] { play(0); }), 0);
    }
}

TEST_F(SdlAudio, ALoopIsHeardOnceItHasFadedInAndEndsWhenItHasFadedOut)
{
    Open("dummy");
    audio.PlayMusic(Clip("Music/meadow"));
    world.RunFor(1);
    // The temporary listener lives until the end of this statement, so it is unhooked before the
    // music is stopped.
    EXPECT_GT(MixListener().Peak(), 500);

    audio.PlayMusic(nullptr);
    world.RunFor(1);
    EXPECT_FALSE(Mix_PlayingMusic());
}

TEST_F(SdlAudio, ACutOffFileIsLoggedOnce)
{
    world.AddFile("resources/Audio/effect.wav", "RIFF....WAVE");
    world.AddFile("resources/Audio/music.ogg", "OggS and no more");
    Open("dummy");
    for (int round = 0; round < 2; ++round)
    {
        audio.PlayEffect(*Clip("effect"));
        audio.PlayMusic(Clip("music"), false);
        world.RunFor(1);
    }

    // Both clips are played in two rounds, yet each damaged file is reported a single time.
    EXPECT_THAT(world.TakeErrors(), ElementsAre(HasSubstr("Audio/effect.wav"), HasSubstr("Audio/music.ogg")));
}

TEST_F(SdlAudio, WithoutADeviceThereIsOneWarningAndTheGameGoesOn)
{
    Open("no such driver");
    audio.PlayEffect(*Clip("SFX/jump"));
    audio.PlayMusic(Clip("Music/menu"));
    world.RunFor(1);

    // The one warning has to cover the failed opening as well as both sounds.
    EXPECT_THAT(world.Logged(LogType::Warning), ElementsAre(HasSubstr("No sound device")));
}

} // namespace
} // namespace Vessa
