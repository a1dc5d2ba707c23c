// What the texts of canvases and of the world share: it keeps a text laid out until something changes, and draws it.
#pragma once

#include "engine/graphics/affine.hpp"
#include "engine/widgets/text_layout.hpp"

namespace Vessa
{

class DrawList;

class TextBlock
{
public:
    explicit TextBlock(Markup markup) : markup(markup) {}

    const TextLayout& LayOut(World& world, const std::string& newText, const Typography& newTypography,
                             const Rect& newBox);

    /// Draws what was laid out last. A colour from markup takes the place of `color`, but fades with it.
    void Draw(World& world, DrawList& list, const Affine& toScreen, Color color, Color tint) const;

private:
    Markup markup;
    std::string text;
    Typography typography;
    Rect box;
    std::optional<TextLayout> layout;
};

} // namespace Vessa
