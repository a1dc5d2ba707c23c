// Plays an effect when its object appears, or when code, a button or an animation's event calls Play. The sound rings
// out even if the object is destroyed.
#pragma once

#include "engine/audio/audio_clip.hpp"
#include "engine/scene/component.hpp"
#include "kits/kits.hpp"

namespace Kits
{

class SoundPlayer : public Component
{
public:
    std::shared_ptr<AudioClip> Clip;
    float Volume = 1;
    /// Follows the UI volume rather than that of the effects.
    bool IsUI = false;
    bool PlayOnActivate = true;

    void Play();

    void OnActivate() override;

    static void Describe(Type<SoundPlayer>& type);
};

} // namespace Kits
