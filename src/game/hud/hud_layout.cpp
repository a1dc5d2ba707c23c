#include "game/hud/hud_layout.hpp"

#include "engine/engine.hpp"
#include "engine/widgets/rect_transform.hpp"

#include <algorithm>
#include <limits>

namespace Verdalis
{

void HudLayout::OnCreate()
{
    CoreBaseBehaviour::OnCreate();
    if (!Row)
        return;
    home = Row->AnchoredPosition();
    homeScale = Row->LocalScale().x;
}

void HudLayout::Sign(std::vector<float>& signature) const
{
    // Only the screen and the neighbours' sizes change in play: their places move with the screen's shape alone, and
    // reading one settles the layout above it, which is dear.
    const Vector2 screen = GetWorld().ScreenSize();
    signature.assign({screen.x, screen.y});
    for (const auto* neighbours : {&LeftOfRow, &RightOfRow})
    {
        for (const Ref<Vessa::RectTransform>& each : *neighbours)
        {
            if (!each)
                continue;
            const Vector2 size = each->SizeDelta();
            signature.insert(signature.end(), {size.x, size.y, each->LocalScale().x});
        }
    }
}

void HudLayout::OnLateTick()
{
    if (!Row)
        return;
    // The screen shows a change of size only after the next layout, so the row is placed once more after that.
    Sign(signature);
    if (signature != placedFor)
    {
        std::swap(signature, placedFor);
        placementsDue = 2;
    }
    if (placementsDue == 0)
        return;
    --placementsDue;
    // Its object fills the canvas.
    const Vessa::RectTransform& canvas = *GetComponent<Vessa::RectTransform>();
    const Vector2 size = canvas.GetRect().Size();
    if (size.y > size.x || size.x <= 0)
    {
        Row->SetLocalScale({homeScale, homeScale, 1});
        return;
    }
    // Measured on the screen, where the neighbours' own scales and anchors are already applied.
    const float widthOnScreen = canvas.WorldCorners()[2].x - canvas.WorldCorners()[0].x;
    const float toUnits = widthOnScreen > 0 ? size.x / widthOnScreen : 1;
    const float screenLeft = canvas.WorldCorners()[0].x;
    float left = 0;
    for (const Ref<Vessa::RectTransform>& each : LeftOfRow)
        if (each && each->GetObject().ActiveInHierarchy())
            left = std::max(left, (each->WorldCorners()[2].x - screenLeft) * toUnits);
    float right = size.x;
    for (const Ref<Vessa::RectTransform>& each : RightOfRow)
        if (each && each->GetObject().ActiveInHierarchy())
            right = std::min(right, (each->WorldCorners()[0].x - screenLeft) * toUnits);

    const float width = Row->SizeDelta().x * homeScale;
    const float room = right - left - 2 * GAP;
    const float scale = homeScale * std::clamp(room / width, LEAST_SCALE, 1.0f);
    const float half = Row->SizeDelta().x * scale / 2;
    // The row's anchor is the top's middle.
    const float least = left + GAP + half - size.x / 2;
    const float most = right - GAP - half - size.x / 2;
    const float x = least <= most ? std::clamp(home.x, least, most) : (least + most) / 2;
    Row->SetAnchoredPosition({x, home.y});
    Row->SetLocalScale({scale, scale, 1});
}

void HudLayout::Describe(Type<HudLayout>& type)
{
    type.Base<CoreBaseBehaviour>()
        .Field("Row", &HudLayout::Row)
        .Field("LeftOfRow", &HudLayout::LeftOfRow)
        .Field("RightOfRow", &HudLayout::RightOfRow);
}

} // namespace Verdalis
