// Breaks a text into lines and places them in a box.
#pragma once

#include "engine/widgets/markup.hpp"
#include "engine/widgets/typography.hpp"

namespace Vessa
{

class World;

struct TextLayout
{
    /// Letters of one style on one line.
    struct Run
    {
        std::string Letters;
        LetterStyle Style;
        /// Where its baseline starts.
        Vector2 Origin;
    };

    std::vector<Run> Runs;

    /// The rectangle around its lines, which may stick out of the box.
    Rect Extent;

    /// A box without width, or without height, sets no limit that way: the text is only aligned to it.
    static TextLayout Of(World& world, std::string_view text, Markup markup, const Typography& typography,
                         const Rect& box);
};

} // namespace Vessa
