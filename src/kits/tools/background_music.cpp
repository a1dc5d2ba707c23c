/*
 * Hands its clip to the world's SoundManager, on activation or when Play is called. It keeps no
 * playing state and has no hook for deactivation, so switching it off stops nothing.
 */
#include "kits/tools/background_music.hpp"

#include "engine/engine.hpp"
#include "kits/tools/sound_manager.hpp"

namespace Kits
{

void BackgroundMusic::Play()
{
    GetWorld().Get<SoundManager>().PlayMusic(Clip, Loop);
}

void BackgroundMusic::OnActivate()
{
    if (PlayOnActivate)
        Play();
}

void BackgroundMusic::Describe(Type<BackgroundMusic>& type)
{
    type.Base<Component>()
        .Field("Clip", &BackgroundMusic::Clip)
        .Field("Loop", &BackgroundMusic::Loop)
        .Field("PlayOnActivate", &BackgroundMusic::PlayOnActivate)
        .Method("Play", &BackgroundMusic::Play);
}

} // namespace Kits
