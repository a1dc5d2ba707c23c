/*
 * Shows a string in a canvas rectangle by handing it, with its style, to a text block that keeps
 * the finished layout between calls.
 */
#include "engine/widgets/text.hpp"

#include "engine/types/type.hpp"

namespace Vessa
{

TextGraphic::TextGraphic(Markup markup) : block(markup)
{
    BlocksPointer = false;
}

Vector2 TextGraphic::PreferredSize(float maxWidth) const
{
    return block.LayOut(GetWorld(), text, Style, {.width = maxWidth}).Extent.Size();
}

void TextGraphic::Draw(DrawList& list, const Placement& placement) const
{
    // PreferredSize may have left another box in the block, which draws what it laid out last.
    block.LayOut(GetWorld(), text, Style, placement.Area);
    block.Draw(GetWorld(), list, placement.ToScreen, Color, placement.Tint);
}

void TextGraphic::Describe(Type<TextGraphic>& type)
{
    type.Base<Graphic>().Field("Text", &TextGraphic::text);
    Typography::DescribeIn(type);
}

} // namespace Vessa
