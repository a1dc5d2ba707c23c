// The price label of a shop item, beside a TextMesh.
#pragma once

#include "game/rooms/waste_type.hpp"
#include "kernel/components/core_base_behaviour.hpp"

namespace Vessa
{
class TextMesh;
}

namespace Verdalis
{

class PurchasableText : public CoreBaseBehaviour
{
public:
    /// Shows the price above the name of the kind, in the kind's colour.
    void SetTextColorByCurrencyType(WasteType kind, int price);

    void OnCreate() override;

private:
    Ref<TextMesh> priceTextMesh;
};

} // namespace Verdalis
