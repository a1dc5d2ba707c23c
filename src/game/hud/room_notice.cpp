/*
 * Compares the level manager's current room with the last one announced, and on a change fades the
 * new room's name in and out. The name is made from that of the room's scene object.
 */
#include "game/hud/room_notice.hpp"

#include "engine/engine.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/widgets/rect_transform.hpp"
#include "engine/widgets/text.hpp"
#include "kits/platformer/level/level_manager.hpp"
#include "kits/platformer/level/room.hpp"

#include <cctype>

namespace Verdalis
{

std::string RoomNotice::NameOf(const Room& room)
{
    std::string words;
    for (const char letter : room.GetObject().Name())
    {
        // A capital gets a space before it, except at the start or after a space: "OldMill2East"
        // becomes "Old Mill2 East". The cast is needed because isupper is undefined for negative
        // values.
        if (!words.empty() && std::isupper(static_cast<unsigned char>(letter)) && words.back() != ' ')
            words += ' ';
        words += letter;
    }
    return words;
}

void RoomNotice::OnLateTick()
{
    // The level manager settles the room after a respawn or a continued game as well as on a walk across.
    const Ref<LevelManager> level = LevelManager::Instance(GetWorld());
    const Ref<Room> room = level ? level->CurrentRoom() : nullptr;
    // While there is no room, the last one stays remembered, so coming back to it shows nothing.
    if (!room || room == shown)
        return;
    shown = room;
    Show(*room);
}

void RoomNotice::Show(const Room& room)
{
    RichText& label = *NameLabel;
    // The last notice's sequence would otherwise hide this one when it completes.
    Tweens::Kill(label);
    Display(Notice);
    Display(NameLabel);
    // Only the alpha changes, so the label keeps its own tint.
    label.Color = label.Color.WithAlpha(0);
    label.SetText(NameOf(room));
    Tweens::StartSequence(label)
        .Append(Tweens::Fade(label, 1, FADE_SECONDS))
        .AppendInterval(HOLD_SECONDS)
        .Append(Tweens::Fade(label, 0, FADE_SECONDS))
        .OnComplete(*this,
                    [this]
                    {
                        Hide(NameLabel);
                        Hide(Notice);
                    });
}

void RoomNotice::Describe(Type<RoomNotice>& type)
{
    type.Base<CoreBaseBehaviour>().Field("Notice", &RoomNotice::Notice).Field("NameLabel", &RoomNotice::NameLabel);
}

} // namespace Verdalis
