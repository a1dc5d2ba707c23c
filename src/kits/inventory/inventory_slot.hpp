// One cell of an inventory's display: a button that shows an item's icon and how many there are.
#pragma once

#include "engine/widgets/button.hpp"
#include "kits/kits.hpp"

namespace Vessa
{
class Image;
class TextGraphic;
} // namespace Vessa

namespace Kits
{

struct ItemStack;

class InventorySlot : public Button
{
public:
    Ref<Image> Icon;
    /// Blank for a single item.
    Ref<TextGraphic> QuantityLabel;
    Ref<SceneObject> SelectionMark;

    /// Null shows it empty, and then keys pass over it.
    void Show(const ItemStack* stack, bool isSelected);

    static void Describe(Type<InventorySlot>& type);
};

} // namespace Kits
