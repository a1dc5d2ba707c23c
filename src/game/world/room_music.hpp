// Plays its piece whenever the player enters the room that it lies in.
#pragma once

#include "game/verdalis.hpp"
#include "kits/tools/background_music.hpp"

namespace Verdalis
{

class RoomMusic : public BackgroundMusic
{
public:
    RoomMusic() { PlayOnActivate = false; }

    void OnCreate() override;

    static void Describe(Type<RoomMusic>& type);
};

} // namespace Verdalis
