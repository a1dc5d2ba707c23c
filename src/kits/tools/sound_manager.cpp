#include "kits/tools/sound_manager.hpp"

#include "engine/audio/audio.hpp"
#include "engine/scene/world.hpp"

namespace Kits
{

SoundManager::SoundManager(World& world) : audio(world.Get<Audio>()) {}

void SoundManager::SetMasterVolume(float volume)
{
    masterVolume = Audio::ClampVolume(volume);
    audio.SetMusicVolume(masterVolume * musicVolume);
}

void SoundManager::SetMusicVolume(float volume)
{
    musicVolume = Audio::ClampVolume(volume);
    audio.SetMusicVolume(masterVolume * musicVolume);
}

void SoundManager::SetUIVolume(float volume)
{
    uiVolume = Audio::ClampVolume(volume);
}

void SoundManager::SetEffectsVolume(float volume)
{
    effectsVolume = Audio::ClampVolume(volume);
}

void SoundManager::PlayEffect(const std::shared_ptr<AudioClip>& clip, float volume)
{
    if (clip)
        audio.PlayEffect(*clip, masterVolume * effectsVolume * volume);
}

void SoundManager::PlayUI(const std::shared_ptr<AudioClip>& clip, float volume)
{
    if (clip)
        audio.PlayEffect(*clip, masterVolume * uiVolume * volume);
}

void SoundManager::PlayMusic(std::shared_ptr<AudioClip> clip, bool loop)
{
    audio.PlayMusic(std::move(clip), loop);
}

} // namespace Kits
