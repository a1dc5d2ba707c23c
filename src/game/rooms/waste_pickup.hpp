// A piece of litter. A touch does not pick it: the player's collector does.
#pragma once

#include "game/rooms/waste_type.hpp"
#include "kits/inventory/item_picker.hpp"

namespace Vessa
{
class SpriteRenderer;
}

namespace Verdalis
{

class WasteSpawner;

class WastePickup : public ItemPicker
{
public:
    Verdalis::WasteType WasteType = WasteType::PET;

    bool IsCollidingWithPlayer() const { return collidingWithPlayer; }
    Ref<Vessa::SpriteRenderer> SpriteRenderer() const { return spriteRenderer; }

    /// Fades, flies and shrinks for that many seconds, and is then picked, also if its room has hidden it meanwhile. A
    /// piece that the inventory refuses lies where it lay.
    void FlyAndPick(Vector3 destination, Vector3 scaleChange, float seconds);
    bool IsBeingCollected() const { return beingCollected; }

    void OnCreate() override;
    void OnContactEnter(Collider2D& other) override;
    void OnContactExit(Collider2D& other) override;

    static void Describe(Type<WastePickup>& type);

protected:
    void PickSuccess() override;

private:
    Ref<Vessa::SpriteRenderer> spriteRenderer;
    Ref<WasteSpawner> parent;
    bool collidingWithPlayer = false;
    bool beingCollected = false;
};

} // namespace Verdalis
