// The music of a scene, an area or a room. It plays until another piece is asked for, also beyond its scene's end, so
// that places which share a piece pass it on without a break.
#pragma once

#include "engine/audio/audio_clip.hpp"
#include "engine/scene/component.hpp"
#include "kits/kits.hpp"

namespace Kits
{

class BackgroundMusic : public Component
{
public:
    /// None makes the place silent.
    std::shared_ptr<AudioClip> Clip;
    bool Loop = true;
    /// False waits for Play: for rooms that are active before the player enters them.
    bool PlayOnActivate = true;

    void Play();

    void OnActivate() override;

    static void Describe(Type<BackgroundMusic>& type);
};

} // namespace Kits
