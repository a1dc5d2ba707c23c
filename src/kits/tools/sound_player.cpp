#include "kits/tools/sound_player.hpp"

#include "engine/engine.hpp"
#include "kits/tools/sound_manager.hpp"

namespace Kits
{

void SoundPlayer::Play()
{
    auto& sounds = GetWorld().Get<SoundManager>();
    if (IsUI)
        sounds.PlayUI(Clip, Volume);
    else
        sounds.PlayEffect(Clip, Volume);
}

void SoundPlayer::OnActivate()
{
    if (PlayOnActivate)
        Play();
}

void SoundPlayer::Describe(Type<SoundPlayer>& type)
{
    type.Base<Component>()
        .Field("Clip", &SoundPlayer::Clip)
        .Field("Volume", &SoundPlayer::Volume)
        .Field("IsUI", &SoundPlayer::IsUI)
        .Field("PlayOnActivate", &SoundPlayer::PlayOnActivate)
        .Method("Play", &SoundPlayer::Play);
}

} // namespace Kits
