// Plays sounds at the volumes that the player has chosen. `world.Get<SoundManager>()` needs nothing in the scene, and
// keeps its volumes from one scene to the next.
#pragma once

#include "engine/audio/audio_clip.hpp"
#include "kits/kits.hpp"

namespace Vessa
{
class Audio;
class World;
} // namespace Vessa

namespace Kits
{

/// Volumes go from 0 to 1 and start at 1. The master volume multiplies each of the others.
class SoundManager
{
public:
    explicit SoundManager(World& world);

    float MasterVolume() const { return masterVolume; }
    float MusicVolume() const { return musicVolume; }
    float UIVolume() const { return uiVolume; }
    float EffectsVolume() const { return effectsVolume; }
    void SetMasterVolume(float volume);
    void SetMusicVolume(float volume);
    void SetUIVolume(float volume);
    void SetEffectsVolume(float volume);

    /// A null clip plays nothing.
    void PlayEffect(const std::shared_ptr<AudioClip>& clip, float volume = 1);
    void PlayUI(const std::shared_ptr<AudioClip>& clip, float volume = 1);

    /// Fades over to this piece; a loop that is already playing goes on. Null fades to silence.
    void PlayMusic(std::shared_ptr<AudioClip> clip, bool loop = true);

private:
    Audio& audio;
    float masterVolume = 1;
    float musicVolume = 1;
    float uiVolume = 1;
    float effectsVolume = 1;
};

} // namespace Kits
