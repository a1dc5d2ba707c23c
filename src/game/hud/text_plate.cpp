#include "game/hud/text_plate.hpp"

#include "engine/engine.hpp"
#include "engine/widgets/image.hpp"
#include "engine/widgets/text.hpp"

#include <algorithm>

namespace Verdalis
{

void TextPlate::OnLateTick()
{
    Image& plate = *GetComponent<Image>();
    plate.Color.a = Line->IsActiveAndEnabled() ? Line->Color.a : 0;
    if (plate.Color.a == 0)
        return;
    // Laying the line out is dear, and a line mostly stays as it is while it shows.
    const float box = Line->GetRectTransform().SizeDelta().x;
    if (Line->GetText() != measuredText || box != measuredBox)
    {
        measuredText = Line->GetText();
        measuredBox = box;
        // A line that is made smaller to fit its box is no longer than the box.
        measuredLength = std::min(Line->PreferredSize().x, box);
    }
    RectTransform& area = plate.GetRectTransform();
    area.SetSizeDelta({measuredLength + 2 * Margin, area.SizeDelta().y});
}

void TextPlate::Describe(Type<TextPlate>& type)
{
    type.Base<Component>().Field("Line", &TextPlate::Line).Field("Margin", &TextPlate::Margin);
}

} // namespace Verdalis
