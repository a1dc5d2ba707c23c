/*
 * Writes a price and its currency to the TextMesh beside it, which is fetched at creation and so
 * not available earlier.
 */
#include "game/player/purchasable_text.hpp"

#include "engine/engine.hpp"
#include "engine/widgets/text_mesh.hpp"

#include <fmt/format.h>

namespace Verdalis
{

void PurchasableText::OnCreate()
{
    CoreBaseBehaviour::OnCreate();
    priceTextMesh = GetComponent<TextMesh>();
}

void PurchasableText::SetTextColorByCurrencyType(WasteType kind, int price)
{
    // A price of 20 puts 20 on the first line and the kind's name on the second.
    priceTextMesh->SetText(fmt::format("{0}\n{1}", price, NameOf(kind)));
    priceTextMesh->Color = ColorOf(kind);
}

} // namespace Verdalis
