#include "game/hud/text_plate.hpp"

#include "engine/engine.hpp"
#include "engine/widgets/image.hpp"
#include "engine/widgets/text.hpp"

namespace Verdalis
{

void TextPlate::OnLateTick()
{
    Image& plate = *GetComponent<Image>();
    plate.Color.a = Line->IsActiveAndEnabled() ? Line->Color.a : 0;
    if (plate.Color.a == 0)
        return;
    RectTransform& area = plate.GetRectTransform();
    area.SetSizeDelta({Line->PreferredSize().x + 2 * Margin, area.SizeDelta().y});
}

void TextPlate::Describe(Type<TextPlate>& type)
{
    type.Base<Component>().Field("Line", &TextPlate::Line).Field("Margin", &TextPlate::Margin);
}

} // namespace Verdalis
