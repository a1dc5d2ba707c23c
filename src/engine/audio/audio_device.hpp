// What makes the sound: one stream of music and some effects at once. Volumes go from 0 to 1.
#pragma once

#include <string>

namespace Vessa
{

class AudioDevice
{
public:
    virtual ~AudioDevice() = default;

    /// Both throw FormatException for a file that cannot be played.
    virtual void PlayEffect(const std::string& file, float volume) = 0;
    virtual void PlayMusic(const std::string& file, bool loop) = 0;

    virtual void StopMusic() = 0;
    virtual void SetMusicVolume(float volume) = 0;
};

} // namespace Vessa
