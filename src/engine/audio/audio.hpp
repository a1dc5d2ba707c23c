// The world's sound, reached by `world.Get<Audio>()`: effects, and one piece of music at a time. Without a device it
// does all the same, in silence. Volumes go from 0 to 1.
#pragma once

#include "engine/audio/audio_clip.hpp"
#include "engine/core/event.hpp"

#include <map>
#include <optional>
#include <set>

namespace Vessa
{

class AudioDevice;
class World;

class Audio
{
public:
    /// In real seconds, so that a fade goes on while the game is paused.
    static constexpr float FadeOutTime = 0.5f;
    static constexpr float FadeInTime = 0.25f;

    /// An effect is not started again sooner than this many real seconds: copies in step only add up to clipping.
    static constexpr double RepeatTime = 0.03;

    /// The nearest volume from 0 to 1; 0 for what is not a number.
    static float ClampVolume(float volume);

    explicit Audio(World& world);
    ~Audio();
    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;

    /// An effect has started at that volume, with or without a device.
    Event<const AudioClip&, float> EffectPlayed;

    /// Null for none.
    void SetDevice(std::unique_ptr<AudioDevice> value);

    void PlayEffect(const AudioClip& clip, float volume = 1);

    /// What is playing fades out first, unless it is this same loop, which goes on. Null fades to silence.
    void PlayMusic(std::shared_ptr<AudioClip> clip, bool loop = true);

    /// The piece that was started last; during a change, the one that is fading out.
    const std::shared_ptr<AudioClip>& Music() const { return playing.Clip; }

    void SetMusicVolume(float volume);

    /// The music's volume as it is heard now, with any fade.
    float MusicLevel() const { return playing.Clip ? musicVolume * fade : 0; }

private:
    struct Piece
    {
        std::shared_ptr<AudioClip> Clip;
        bool Loop = true;
    };

    void Fade();
    void StartNextPiece();
    void SendMusic();
    void SendMusicLevel();
    void Send(const AudioClip& clip, const std::function<void()>& play);

    World& world;
    ListenerId fading;
    std::unique_ptr<AudioDevice> device;
    Piece playing;
    std::optional<Piece> next;
    float musicVolume = 1;
    float fade = 1;
    /// By file: the real time from which each effect may start again.
    std::map<std::string, double> repeatTimes;
    std::set<std::string> brokenFiles;
};

} // namespace Vessa
