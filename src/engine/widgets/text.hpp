// UTF-8 text in a rectangle: Text shows it as it stands, RichText reads the tags of markup.hpp in it.
#pragma once

#include "engine/widgets/graphic.hpp"
#include "engine/widgets/text_block.hpp"

namespace Vessa
{

class TextGraphic : public Graphic
{
public:
    Typography Style;

    const std::string& GetText() const { return text; }
    void SetText(std::string value) { text = std::move(value); }

    /// The room that it needs when its lines may be that long; 0 sets no limit.
    Vector2 PreferredSize(float maxWidth = 0) const;

    void Draw(DrawList& list, const Placement& placement) const override;

    static void Describe(Type<TextGraphic>& type);

protected:
    explicit TextGraphic(Markup markup);

private:
    std::string text;
    mutable TextBlock block;
};

class Text : public TextGraphic
{
public:
    Text() : TextGraphic(Markup::Shown) {}
};

class RichText : public TextGraphic
{
public:
    RichText() : TextGraphic(Markup::Read) {}
};

} // namespace Vessa
