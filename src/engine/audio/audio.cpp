#include "engine/audio/audio.hpp"

#include "engine/audio/audio_device.hpp"
#include "engine/core/exceptions.hpp"
#include "engine/scene/world.hpp"

#include <fmt/format.h>

#include <algorithm>

namespace Vessa
{

float Audio::ClampVolume(float volume)
{
    return volume > 0 ? std::min(volume, 1.0f) : 0;
}

Audio::Audio(World& world) : world(world), fading(world.Phase(FramePhase::Animation).Add([this] { Fade(); })) {}

Audio::~Audio()
{
    world.Phase(FramePhase::Animation).Remove(fading);
}

void Audio::SetDevice(std::unique_ptr<AudioDevice> value)
{
    device = std::move(value);
    SendMusic();
}

void Audio::PlayEffect(const AudioClip& clip, float volume)
{
    const double now = world.GetClock().RealTime();
    double& repeatTime = repeatTimes[clip.File()];
    if (clip.File().empty() || now < repeatTime)
        return;
    repeatTime = now + RepeatTime;

    volume = ClampVolume(volume);
    if (device && volume > 0)
        Send(clip, [&] { device->PlayEffect(clip.File(), volume); });
    EffectPlayed.Raise(clip, volume);
}

void Audio::PlayMusic(std::shared_ptr<AudioClip> clip, bool loop)
{
    if (clip == playing.Clip && loop && playing.Loop)
    {
        next.reset();
        return;
    }
    next = Piece{std::move(clip), loop};
    if (!playing.Clip)
        StartNextPiece();
}

void Audio::SetMusicVolume(float volume)
{
    musicVolume = ClampVolume(volume);
    SendMusicLevel();
}

void Audio::Fade()
{
    if (!next && fade >= 1)
        return;
    const float elapsed = world.GetClock().RealDeltaTime();
    fade = ClampVolume(next ? fade - elapsed / FadeOutTime : fade + elapsed / FadeInTime);
    if (next && fade <= 0)
        StartNextPiece();
    else
        SendMusicLevel();
}

void Audio::StartNextPiece()
{
    playing = std::move(*next);
    next.reset();
    // A loop opens in the middle of its own echo; anything else opens from silence and keeps its first note whole.
    fade = playing.Loop ? 0 : 1;
    SendMusic();
}

void Audio::SendMusic()
{
    if (!device)
        return;
    device->StopMusic();
    SendMusicLevel();
    if (playing.Clip)
        Send(*playing.Clip, [this] { device->PlayMusic(playing.Clip->File(), playing.Loop); });
}

void Audio::SendMusicLevel()
{
    if (device)
        device->SetMusicVolume(MusicLevel());
}

void Audio::Send(const AudioClip& clip, const std::function<void()>& play)
{
    if (clip.File().empty() || brokenFiles.contains(clip.File()))
        return;
    try
    {
        play();
    }
    catch (const FormatException& error)
    {
        brokenFiles.insert(clip.File());
        Log::Error(fmt::format("[audio] {}: {}", clip.File(), error.what()));
    }
}

} // namespace Vessa
