/*
 * Turns a string into styled runs, each with the place where its baseline starts. The text is
 * styled once, then broken into lines at full size and, if it may shrink, again at smaller sizes
 * until it fits; the last set of lines is placed in the box. Lines hold only offsets and measures,
 * and the runs are cut from the styled spans when they are needed. Break has to come before Size,
 * Fits and Place, which read the lines and the scale that it leaves behind.
 */
#include "engine/widgets/text_layout.hpp"

#include "engine/graphics/font.hpp"

#include <algorithm>

namespace Vessa
{
namespace
{

/// A text that shrinks to fit tries this many smaller sizes, down to half its own.
constexpr int ShrinkSteps = 10;

/// A text must fit a box that was made to its own measure, whatever rounding has done to that.
constexpr float FitTolerance = 1.0001f;

// Byte offsets into the styled letters, without the one at End, and measures at the scale of the
// Break that made it.
struct Line
{
    std::size_t Begin = 0;
    std::size_t End = 0;
    float Width = 0;
    float Ascent = 0;
    float Descent = 0;
};

class Typesetter
{
public:
    Typesetter(World& world, StyledText styled, const Typography& typography)
        : world(world), text(std::move(styled)), typography(typography)
    {
    }

    /// Sets the lines at that part of their full size.
    void Break(float maxWidth, float sizeFactor)
    {
        scale = sizeFactor;
        lines.clear();
        // A line feed at the very end adds no empty line: "a\n" leaves the loop with `begin` at 2.
        // An empty text has no lines.
        for (std::size_t begin = 0; begin < text.Letters.size();)
        {
            const std::size_t end = std::min(text.Letters.find('\n', begin), text.Letters.size());
            BreakParagraph(begin, end, typography.Wrap ? maxWidth * FitTolerance : 0);
            begin = end + 1;
        }
    }

    Vector2 Size() const
    {
        Vector2 size;
        for (const Line& line : lines)
        {
            size.x = std::max(size.x, line.Width);
            // Spacing counts between lines, not below the last: two lines of height 10 at a
            // spacing of 1.5 make 15 + 10 = 25.
            size.y += (line.Ascent + line.Descent) * (&line == &lines.back() ? 1 : typography.LineSpacing);
        }
        return size;
    }

    bool Fits(Vector2 room) const
    {
        const Vector2 size = Size() / FitTolerance;
        return (room.x <= 0 || size.x <= room.x) && (room.y <= 0 || size.y <= room.y);
    }

    TextLayout Place(const Rect& box) const
    {
        const Vector2 alignment = FractionsOf(typography.Alignment);
        const Vector2 size = Size();
        // The spare room is negative when the text is larger than the box: at a fraction of 0.5, a
        // text 100 wide in a box 80 wide starts 10 to the left of it.
        const Vector2 corner = box.Min() + (box.Size() - size) * alignment;
        TextLayout layout{.Extent = Rect::FromCorners(corner, corner + size)};

        // Y points up, so the first line hangs from the upper edge and the others follow below.
        float top = corner.y + size.y;
        for (const Line& line : lines)
        {
            Vector2 pen{box.x + (box.width - line.Width) * alignment.x, top - line.Ascent};
            ForEachRun(line.Begin, line.End,
                       [&](std::string_view letters, const LetterStyle& style, const Font& font)
                       {
                           layout.Runs.push_back({std::string(letters), style, pen});
                           pen.x += font.Measure(letters, style.Size);
                       });
            top -= (line.Ascent + line.Descent) * typography.LineSpacing;
        }
        return layout;
    }

private:
    // Visits the parts of the spans that overlap the range, with scaled sizes and the matching
    // font. A span from 3 to 8 in a line from 5 to 12 yields 5 to 8.
    template <class Visitor>
    void ForEachRun(std::size_t begin, std::size_t end, Visitor visit) const
    {
        for (const StyledText::Span& span : text.Spans)
        {
            const std::size_t from = std::max(begin, span.Begin);
            const std::size_t to = std::min(end, span.End);
            if (from >= to)
                continue;
            LetterStyle style = span.Style;
            style.Size *= scale;
            visit(std::string_view(text.Letters).substr(from, to - from), style, *Font::Default(world, style.Bold));
        }
    }

    float Width(std::size_t begin, std::size_t end) const
    {
        float width = 0;
        ForEachRun(begin, end,
                   [&](std::string_view letters, const LetterStyle& style, const Font& font)
                   { width += font.Measure(letters, style.Size); });
        return width;
    }

    void BreakParagraph(std::size_t begin, std::size_t end, float maxWidth)
    {
        // Runs at least once, so that an empty paragraph still gets its line. Spaces at a break
        // belong to neither line.
        do
        {
            const std::size_t lineEnd = maxWidth > 0 ? EndOfLine(begin, end, maxWidth) : end;
            AddLine(begin, lineEnd);
            begin = SkipSpaces(lineEnd, end);
        } while (begin < end);
    }

    /// After the last word that fits; or inside the first, if even that does not.
    std::size_t EndOfLine(std::size_t begin, std::size_t end, float maxWidth) const
    {
        std::size_t fitting = begin;
        while (fitting < end)
        {
            // In "ab cd ef" the ends to try are 2, 5 and 8. Each is measured from the start of the
            // line, so the spaces between words count.
            const std::size_t wordEnd = std::min(text.Letters.find(' ', SkipSpaces(fitting, end)), end);
            if (Width(begin, wordEnd) > maxWidth)
                break;
            fitting = wordEnd;
        }
        if (fitting > begin || begin == end)
            return fitting;

        // Takes one letter even if it is too wide, or BreakParagraph would never get past it.
        fitting = NextLetter(begin, end);
        while (fitting < end && Width(begin, NextLetter(fitting, end)) <= maxWidth)
            fitting = NextLetter(fitting, end);
        return fitting;
    }

    std::size_t SkipSpaces(std::size_t from, std::size_t end) const
    {
        return std::min(text.Letters.find_first_not_of(' ', from), end);
    }

    std::size_t NextLetter(std::size_t from, std::size_t end) const
    {
        // UTF-8 bytes of the form 10xxxxxx continue a letter, so a line never ends in the middle
        // of one.
        const auto continuesLetter = [](char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; };
        do
            ++from;
        while (from < end && continuesLetter(text.Letters[from]));
        return from;
    }

    void AddLine(std::size_t begin, std::size_t end)
    {
        Line line{begin, end, Width(begin, end)};
        // An empty line is as high as its line feed.
        ForEachRun(begin, std::max(end, begin + 1),
                   [&](std::string_view, const LetterStyle& style, const Font& font)
                   {
                       // The tallest letters set the height of the whole line, since all its runs
                       // share one baseline.
                       line.Ascent = std::max(line.Ascent, font.Ascent(style.Size));
                       line.Descent = std::max(line.Descent, font.Descent(style.Size));
                   });
        lines.push_back(line);
    }

    World& world;
    StyledText text;
    // Not a copy: it has to outlive the typesetter.
    const Typography& typography;
    float scale = 1;
    std::vector<Line> lines;
};

} // namespace

TextLayout TextLayout::Of(World& world, std::string_view text, Markup markup, const Typography& typography,
                          const Rect& box)
{
    const LetterStyle base{typography.FontSize, typography.Bold, typography.Italic};
    Typesetter typesetter(world, ApplyStyles(text, base, markup), typography);
    typesetter.Break(box.width, 1);
    // Goes from 0.95 of the size at step 1 to 0.5 at step 10, which is kept even if it does not
    // fit. Lines are broken anew each time, as smaller letters let more words onto a line.
    for (int step = 1; typography.ShrinkToFit && step <= ShrinkSteps && !typesetter.Fits(box.Size()); ++step)
        typesetter.Break(box.width, 1 - 0.5f * static_cast<float>(step) / ShrinkSteps);
    return typesetter.Place(box);
}

} // namespace Vessa
