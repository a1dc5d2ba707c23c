// Names the room that the hero has come into, for a moment, on a plate like the toast's: on every change of room, and
// for the room that a game starts or continues in.
#pragma once

#include "game/verdalis.hpp"
#include "kernel/components/core_base_behaviour.hpp"

namespace Vessa
{
class RichText;
}

namespace Kits
{
class Room;
}

namespace Verdalis
{

class RoomNotice : public CoreBaseBehaviour
{
public:
    static constexpr float FADE_SECONDS = 0.4f;
    static constexpr float HOLD_SECONDS = 2.5f;

    /// Hidden but while it names a room, so that it costs nothing in the frames between.
    Ref<Vessa::RectTransform> Notice;
    Ref<RichText> NameLabel;

    /// The words of a room's name, which its object spells without spaces: "DeepShaft" is the "Deep Shaft".
    static std::string NameOf(const Room& room);

    void Show(const Room& room);

    void OnLateTick() override;

    static void Describe(Type<RoomNotice>& type);

private:
    Ref<Room> shown;
};

} // namespace Verdalis
