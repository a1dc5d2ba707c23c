/*
 * Listens for items added to the inventory and shows each that is not on the passed-over list on a
 * card, which fades after a while. One card serves all finds, so a new one overwrites the last.
 */
#include "game/hud/find_notice.hpp"

#include "engine/engine.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/widgets/canvas_group.hpp"
#include "engine/widgets/image.hpp"
#include "engine/widgets/text.hpp"
#include "kits/inventory/inventory_events.hpp"
#include "kits/inventory/inventory_item.hpp"

#include <algorithm>

namespace Verdalis
{
namespace
{

constexpr float NoticeHoldSeconds = 4;
constexpr float NoticeFadeSeconds = 0.4f;

} // namespace

void FindNotice::OnCreate()
{
    GetWorld().Get<InventoryEvents>().ItemAdded.Add(*this,
                                                    [this](const InventoryEvent& added)
                                                    {
                                                        // Items match by pointer, not by name or content, so
                                                        // the list must hold the very objects that the event
                                                        // carries.
                                                        if (std::ranges::find(PassedOver, added.Item) ==
                                                            PassedOver.end())
                                                            Show(*added.Item);
                                                    });
}

void FindNotice::Show(const InventoryItem& find)
{
    Icon->Sprite = find.Icon;
    NameLabel->SetText(find.ItemName);
    DescriptionLabel->SetText(find.Description);

    // Activating the card anew plays its entrance, which also ends the last notice's exit.
    Card->GetObject().SetActive(false);
    Card->GetObject().SetActive(true);
    // Has to start after the activation above: the entrance ends the tweens on the card, and would
    // end this one too.
    Tweens::Fade(*Card, 0, NoticeFadeSeconds)
        .SetDelay(NoticeHoldSeconds)
        .OnComplete(*this, [this] { Card->GetObject().SetActive(false); });
}

void FindNotice::Describe(Type<FindNotice>& type)
{
    type.Base<Component>()
        .Field("Card", &FindNotice::Card)
        .Field("Icon", &FindNotice::Icon)
        .Field("NameLabel", &FindNotice::NameLabel)
        .Field("DescriptionLabel", &FindNotice::DescriptionLabel)
        .Field("PassedOver", &FindNotice::PassedOver);
}

} // namespace Verdalis
