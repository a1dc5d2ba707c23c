#include "game/rooms/waste_pickup.hpp"

#include "engine/engine.hpp"
#include "engine/graphics/sprite_renderer.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/tween/tweens.hpp"
#include "game/rooms/waste_spawner.hpp"
#include "game/startup/constants.hpp"

namespace Verdalis
{

void WastePickup::OnCreate()
{
    ItemPicker::OnCreate();
    spriteRenderer = GetComponentInChildren<Vessa::SpriteRenderer>();
    parent = GetComponentInParent<WasteSpawner>();
}

void WastePickup::OnContactEnter(Collider2D& other)
{
    if (other.CompareTag(Constants::Tags::PLAYER))
        collidingWithPlayer = true;
}

void WastePickup::OnContactExit(Collider2D& other)
{
    if (other.CompareTag(Constants::Tags::PLAYER))
        collidingWithPlayer = false;
}

void WastePickup::FlyAndPick(Vector3 destination, Vector3 scaleChange, float seconds)
{
    if (std::exchange(beingCollected, true))
        return;

    const auto arrive = [this, pose = GetTransform().LocalPose(), color = spriteRenderer->Color]
    {
        beingCollected = false;
        if (Pick())
            return;
        // Left unseen, it would keep its room from ever being clean.
        GetTransform().SetLocalPose(pose);
        spriteRenderer->Color = color;
    };
    Tweens::Fade(*spriteRenderer, 0, seconds);
    Tweens::Move(GetTransform(), destination, seconds);
    Tweens::ScaleBy(GetTransform(), scaleChange, seconds).OnComplete(*this, arrive);
}

void WastePickup::PickSuccess()
{
    ItemPicker::PickSuccess();
    parent->WasteData->Picked = true;
}

void WastePickup::Describe(Type<WastePickup>& type)
{
    type.Base<ItemPicker>().Field("WasteType", &WastePickup::WasteType);
}

} // namespace Verdalis
