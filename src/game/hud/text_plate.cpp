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
    RectTransform& area = plate.GetRectTransform();
    // A line that is made smaller to fit its box is no longer than the box.
    const float length = std::min(Line->PreferredSize().x, Line->GetRectTransform().SizeDelta().x);
    area.SetSizeDelta({length + 2 * Margin, area.SizeDelta().y});
}

void TextPlate::Describe(Type<TextPlate>& type)
{
    type.Base<Component>().Field("Line", &TextPlate::Line).Field("Margin", &TextPlate::Margin);
}

} // namespace Verdalis
