/*
 * Makes the icon transparent at creation, then fades it in and out again each time the game-saved
 * topic is published.
 */
#include "game/hud/save_icon_controller.hpp"

#include "engine/engine.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/widgets/image.hpp"
#include "game/startup/topics.hpp"

namespace Verdalis
{

void SaveIconController::OnCreate()
{
    CoreBaseBehaviour::OnCreate();
    gameSaveIcon->Color.a = 0;
    Subscribe(Topics::HUD::GAME_SAVE, [this] { FlashSaveIcon(); });
}

void SaveIconController::FlashSaveIcon()
{
    Image& icon = *gameSaveIcon;
    // A save that comes while the icon still shows ends the running fades, and the new sequence
    // goes on from the alpha that is left.
    Tweens::Kill(icon);
    Tweens::StartSequence(icon)
        .Append(Tweens::Fade(icon, 1, ANIMATION_DURATION))
        .Append(Tweens::Fade(icon, 0, ANIMATION_DURATION));
}

void SaveIconController::Describe(Type<SaveIconController>& type)
{
    type.Base<CoreBaseBehaviour>().Field("gameSaveIcon", &SaveIconController::gameSaveIcon);
}

} // namespace Verdalis
