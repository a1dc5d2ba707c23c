#include "engine/platform/sdl_audio.hpp"

#include "engine/core/console.hpp"
#include "engine/core/exceptions.hpp"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fmt/format.h>

#include <cmath>
#include <map>

namespace Vessa
{
namespace
{

constexpr int SampleRate = 44100;
constexpr int SpeakerCount = 2;
/// 23 ms: short enough that a jump is heard as it is seen, long enough for a slow phone.
constexpr int BufferFrames = 1024;
constexpr int EffectChannels = 24;
constexpr int AnyChannel = -1;
constexpr int Forever = -1;

int ToMixerVolume(float volume)
{
    return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}

struct MixerDeleter
{
    void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
    void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
};

class SdlAudioDevice final : public AudioDevice
{
public:
    SdlAudioDevice()
    {
        // The mixer is one for the whole process: two owners would stop each other's music.
        if (Mix_QuerySpec(nullptr, nullptr, nullptr) != 0)
            throw IOException("it is already open");
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
            throw IOException(SDL_GetError());
        // Keeping the sounds' own format leaves any conversion to SDL, after the mix, where loops have no seam.
        if (Mix_OpenAudioDevice(SampleRate, AUDIO_S16SYS, SpeakerCount, BufferFrames, nullptr, 0) != 0)
        {
            const std::string reason = Mix_GetError();
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            throw IOException(reason);
        }
        Mix_AllocateChannels(EffectChannels);
    }

    ~SdlAudioDevice() override
    {
        music.reset();
        effects.clear();
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    void PlayEffect(const std::string& file, float volume) override
    {
        auto& effect = effects[file];
        if (!effect)
            effect.reset(Mix_LoadWAV(file.c_str()));
        if (!effect)
            throw FormatException(Mix_GetError());

        int channel = Mix_GroupAvailable(AnyChannel);
        if (channel < 0)
            channel = Mix_GroupOldest(AnyChannel);
        Mix_Volume(channel, ToMixerVolume(volume));
        Mix_PlayChannel(channel, effect.get(), 0);
    }

    void PlayMusic(const std::string& file, bool loop) override
    {
        music.reset(Mix_LoadMUS(file.c_str()));
        if (!music || Mix_PlayMusic(music.get(), loop ? Forever : 0) != 0)
            throw FormatException(Mix_GetError());
    }

    void StopMusic() override { music.reset(); }

    void SetMusicVolume(float volume) override { Mix_VolumeMusic(ToMixerVolume(volume)); }

private:
    // Freeing either stops it first.
    std::map<std::string, std::unique_ptr<Mix_Chunk, MixerDeleter>> effects;
    std::unique_ptr<Mix_Music, MixerDeleter> music;
};

} // namespace

std::unique_ptr<AudioDevice> OpenAudioDevice()
{
    try
    {
        return std::make_unique<SdlAudioDevice>();
    }
    catch (const IOException& error)
    {
        Log::Warning(fmt::format("[audio] No sound device, so the game is silent: {}", error.what()));
        return nullptr;
    }
}

} // namespace Vessa
