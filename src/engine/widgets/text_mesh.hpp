// A rich text in the world, such as a price above an item. It is measured in world units and aligned to its object.
#pragma once

#include "engine/graphics/renderer.hpp"
#include "engine/widgets/text_block.hpp"

namespace Vessa
{

class TextMesh : public Renderer
{
public:
    Vessa::Color Color = Vessa::Color::White();
    Typography Style{.FontSize = 0.3f};

    /// How long a line may get; 0 sets no limit.
    float MaxWidth = 0;

    const std::string& GetText() const { return text; }
    void SetText(std::string value) { text = std::move(value); }

    Bounds LocalBounds() const override;
    void Draw(DrawList& list, const View& view, const Affine& toWorld) const override;

    static void Describe(Type<TextMesh>& type);

private:
    const TextLayout& LayOut() const;

    std::string text;
    mutable TextBlock block{Markup::Read};
};

} // namespace Vessa
