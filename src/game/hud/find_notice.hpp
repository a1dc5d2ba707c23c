// A card that names what the player has just found, and goes away by itself while play goes on. It hears of new items
// from the inventory; litter, which has its own blocks, is passed over.
#pragma once

#include "engine/scene/component.hpp"
#include "game/verdalis.hpp"

namespace Vessa
{
class CanvasGroup;
class Image;
class TextGraphic;
} // namespace Vessa

namespace Kits
{
class InventoryItem;
}

namespace Verdalis
{

class FindNotice : public Component
{
public:
    Ref<CanvasGroup> Card;
    Ref<Image> Icon;
    Ref<TextGraphic> NameLabel;
    Ref<TextGraphic> DescriptionLabel;
    std::vector<std::shared_ptr<InventoryItem>> PassedOver;

    /// Replaces the notice that is on the screen.
    void Show(const InventoryItem& find);

    void OnCreate() override;

    static void Describe(Type<FindNotice>& type);
};

} // namespace Verdalis
