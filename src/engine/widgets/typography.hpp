// How a text is set. Lengths are in the units of whatever shows it.
#pragma once

#include "engine/core/color.hpp"
#include "engine/widgets/alignment.hpp"

namespace Vessa
{

struct Typography
{
    float FontSize = 28;
    bool Bold = false;
    bool Italic = false;
    Vessa::Alignment Alignment = Alignment::Center;
    /// Breaks lines that are too long, between words where it can.
    bool Wrap = true;
    /// Makes the text smaller, as far as half its size, where it would not fit.
    bool ShrinkToFit = false;
    /// Times the font's own distance between lines.
    float LineSpacing = 1;
    float OutlineWidth = 0;
    Color OutlineColor = Color::Black();

    friend bool operator==(const Typography&, const Typography&) = default;

    /// Adds the members to the table of a class that has a `Style`, so that a scene file writes them without nesting.
    template <class Owner>
    static void DescribeIn(Type<Owner>& type)
    {
        const auto add = [&type]<class Member>(std::string_view name, Member Typography::*member)
        {
            type.Property(
                name, [member](const Owner& owner) { return owner.Style.*member; },
                [member](Owner& owner, Member value) { owner.Style.*member = value; });
        };
        add("FontSize", &Typography::FontSize);
        add("Bold", &Typography::Bold);
        add("Italic", &Typography::Italic);
        add("Alignment", &Typography::Alignment);
        add("Wrap", &Typography::Wrap);
        add("ShrinkToFit", &Typography::ShrinkToFit);
        add("LineSpacing", &Typography::LineSpacing);
        add("OutlineWidth", &Typography::OutlineWidth);
        add("OutlineColor", &Typography::OutlineColor);
    }
};

} // namespace Vessa
