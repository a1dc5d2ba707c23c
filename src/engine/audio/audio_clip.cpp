#include "engine/audio/audio_clip.hpp"

#include "engine/core/exceptions.hpp"
#include "engine/types/type.hpp"

#include <fstream>

namespace Vessa
{
namespace
{

// The signature is checked here so that a run without a device reports the commonest damage too.
std::shared_ptr<Asset> LoadClip(const std::string& file)
{
    std::string signature(4, '\0');
    std::ifstream(file, std::ios::binary).read(signature.data(), static_cast<std::streamsize>(signature.size()));
    if (signature != "RIFF" && signature != "OggS")
        throw FormatException("not a WAV or Ogg file");
    return std::make_shared<AudioClip>(file);
}

std::shared_ptr<Asset> MakeSilence()
{
    return std::make_shared<AudioClip>();
}

} // namespace

void AudioClip::Describe(Type<AudioClip>& type)
{
    type.Base<Asset>().Attribute(
        AssetFormat{.Extensions = {".ogg", ".wav"}, .Load = LoadClip, .Placeholder = MakeSilence});
}

} // namespace Vessa
