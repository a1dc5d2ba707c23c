// A widget that can be seen: the base of images and texts.
#pragma once

#include "engine/widgets/widget.hpp"

namespace Vessa
{

class DrawList;

class Graphic : public Widget
{
public:
    Vessa::Color Color = Vessa::Color::White();

    /// Pointers stop at its rectangle, and keys do not reach the controls that it covers. Texts begin without.
    bool BlocksPointer = true;

    virtual void Draw(DrawList& list, const Placement& placement) const = 0;

    static void Describe(Type<Graphic>& type);
};

} // namespace Vessa
