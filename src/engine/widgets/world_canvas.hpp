// The root of a tree of widgets that stands among the sprites, such as a prompt above a chest. It is only to be looked
// at, and takes no input. At a scale of 0.01 its units are those of the art.
#pragma once

#include "engine/graphics/renderer.hpp"
#include "engine/widgets/placement.hpp"

namespace Vessa
{

class WorldCanvas : public Renderer
{
public:
    Bounds LocalBounds() const override;
    void Draw(DrawList& list, const View& view, const Affine& toWorld) const override;

    void OnCreate() override;

    static void Describe(Type<WorldCanvas>& type);

private:
    const std::vector<PlacedWidget>& Place(const Affine& toScreen) const;

    /// World units for each of its own, before any animation.
    float unitSize = 1;
    /// Kept only for its memory.
    mutable std::vector<PlacedWidget> placed;
};

} // namespace Vessa
