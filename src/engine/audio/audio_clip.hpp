// A piece of music or an effect: a WAV or Ogg Vorbis file. Its samples stay on the disk until a device plays it.
#pragma once

#include "engine/storage/asset.hpp"

namespace Vessa
{

class AudioClip : public Asset
{
public:
    AudioClip() = default;
    explicit AudioClip(std::string file) : file(std::move(file)) {}

    /// The full path. It is empty in the silent clip that stands in for a missing or broken one.
    const std::string& File() const { return file; }

    static void Describe(Type<AudioClip>& type);

private:
    std::string file;
};

} // namespace Vessa
