/*
 * Keeps one text layout and rebuilds it when the text, the typography or the box differs from the
 * last call. Drawing uses whatever was laid out last, so a caller lays out first and draws
 * afterwards.
 */
#include "engine/widgets/text_block.hpp"

#include "engine/graphics/draw_list.hpp"
#include "engine/graphics/font.hpp"

namespace Vessa
{
namespace
{

/// How far italic letters lean, for each unit of their height.
constexpr float ItalicSlant = 0.2f;

} // namespace

const TextLayout& TextBlock::LayOut(World& world, const std::string& newText, const Typography& newTypography,
                                    const Rect& newBox)
{
    if (!layout || text != newText || typography != newTypography || box != newBox)
    {
        // If this throws, the old layout still matches the stored inputs.
        layout = TextLayout::Of(world, newText, markup, newTypography, newBox);
        text = newText;
        typography = newTypography;
        box = newBox;
    }
    return *layout;
}

void TextBlock::Draw(World& world, DrawList& list, const Affine& toScreen, Color color, Color tint) const
{
    if (!layout)
        return;

    // White with the alpha of `color`, so that outlines and markup colours fade without being
    // tinted by it.
    const Color fade = Color::White().WithAlpha(color.a);
    const auto draw = [&](const TextLayout::Run& run, const TextStyle& style)
    {
        // Italic shears the run about its baseline: a point 10 units above it moves 2 units
        // sideways.
        const Affine place{.Y = {run.Style.Italic ? ItalicSlant : 0, 1}, .Origin = run.Origin};
        list.DrawText(*Font::Default(world, run.Style.Bold), run.Letters, {}, toScreen * place, style);
    };

    // All the outlines first, or each would cut into the letters before it.
    if (typography.OutlineWidth > 0)
    {
        for (const TextLayout::Run& run : layout->Runs)
            draw(run, {run.Style.Size, Color::Clear(), typography.OutlineWidth, typography.OutlineColor * fade * tint});
    }
    for (const TextLayout::Run& run : layout->Runs)
        draw(run, {run.Style.Size, (run.Style.Color ? *run.Style.Color * fade : color) * tint});
}

} // namespace Vessa
