/*
 * Names the nine places for descriptions and turns each into fractions of a rectangle.
 */
#include "engine/widgets/alignment.hpp"

#include "engine/types/type.hpp"

namespace Vessa
{

void Describe(Type<Alignment>& type)
{
    type.Enumerator("TopLeft", Alignment::TopLeft)
        .Enumerator("Top", Alignment::Top)
        .Enumerator("TopRight", Alignment::TopRight)
        .Enumerator("Left", Alignment::Left)
        .Enumerator("Center", Alignment::Center)
        .Enumerator("Right", Alignment::Right)
        .Enumerator("BottomLeft", Alignment::BottomLeft)
        .Enumerator("Bottom", Alignment::Bottom)
        .Enumerator("BottomRight", Alignment::BottomRight);
}

// Relies on the enumerators standing row by row from the top, three to a row. Right is 5, so
// column 2 and row 1 give (1, 0.5); BottomLeft is 6 and gives (0, 0).
Vector2 FractionsOf(Alignment alignment)
{
    const int column = static_cast<int>(alignment) % 3;
    const int row = static_cast<int>(alignment) / 3;
    return {static_cast<float>(column) / 2, 1 - static_cast<float>(row) / 2};
}

} // namespace Vessa
