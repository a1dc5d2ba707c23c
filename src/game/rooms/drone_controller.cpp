#include "game/rooms/drone_controller.hpp"

#include "engine/engine.hpp"
#include "engine/graphics/sprite_renderer.hpp"
#include "engine/tween/tweens.hpp"

namespace Verdalis
{

void DroneController::OnCreate()
{
    CoreBaseBehaviour::OnCreate();
    collectAreaRenderer->Color = INACTIVE_COLOR;
}

void DroneController::PlayCollectAnimation(float collectTime)
{
    Swept.Play(*this);
    SpriteRenderer& area = *collectAreaRenderer;
    Tweens::Kill(area);
    Tweens::Tint(area, ACTIVE_COLOR, collectTime)
        .OnComplete([&area, collectTime] { Tweens::Tint(area, INACTIVE_COLOR, collectTime); });
}

void DroneController::Describe(Type<DroneController>& type)
{
    type.Base<CoreBaseBehaviour>()
        .Field("Swept", &DroneController::Swept)
        .Field("collectAreaRenderer", &DroneController::collectAreaRenderer, NonPublic{});
}

} // namespace Verdalis
