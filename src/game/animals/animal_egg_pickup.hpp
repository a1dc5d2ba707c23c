// An egg that lies in the world and is picked on touch. It counts as picked once the inventory has taken it.
#pragma once

#include "game/animals/animal_type.hpp"
#include "kits/inventory/item_picker.hpp"

namespace Vessa
{
class SpriteRenderer;
}

namespace Verdalis
{

class AnimalEggSpawner;

class AnimalEggPickup : public ItemPicker
{
public:
    /// For whoever lays out the scene: the species that hatches is that of the item.
    Verdalis::AnimalType AnimalType = AnimalType::Alpaca;

    /// Never: a touch is the end of it.
    bool IsCollidingWithPlayer() const { return false; }
    Ref<Vessa::SpriteRenderer> SpriteRenderer() const { return spriteRenderer; }

    void OnCreate() override;

    static void Describe(Type<AnimalEggPickup>& type);

protected:
    void PickSuccess() override;

private:
    Ref<Vessa::SpriteRenderer> spriteRenderer;
    Ref<AnimalEggSpawner> parent;
};

} // namespace Verdalis
