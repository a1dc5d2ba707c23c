// The base of everything that the camera sees. Higher sorting orders are drawn in front; of equal ones, the younger.
#pragma once

#include "engine/graphics/camera.hpp"

#include <optional>

namespace Vessa
{

class DrawList;

class Renderer : public Component
{
public:
    int SortingOrder = 0;

    /// The box around what it draws, in its object's own space and in the world.
    virtual Bounds LocalBounds() const = 0;
    virtual Bounds WorldBounds() const;

    /// Whether it may show in that part of the world. `toWorld` is its object's place in this frame.
    virtual bool Touches(const Rect& area, const Affine& toWorld) const;

    /// Adds itself to the list, whose resting scale has been set for the units of its object. It must change nothing:
    /// it is not called in frames that nobody sees, and it is called ahead of need, also while its object is inactive.
    virtual void Draw(DrawList& list, const View& view, const Affine& toWorld) const = 0;

    // A subclass that overrides one of these calls it.
    void OnActivate() override;
    void OnDeactivate() override;
    void OnBegin() override;

    static void Describe(Type<Renderer>& type);

private:
    friend class Graphics;

    /// Its object's scale in the world before any animation; absent until its first frame.
    std::optional<Vector2> restingScale;
    /// Its place among the active renderers.
    std::optional<std::size_t> slot;
};

/// Makes the renderers on and below its object sort as one, by this order; among themselves they go by their own. They
/// also move by fractions of a pixel, as the parts of a figure must. Of nested groups the outermost counts.
class SortingGroup : public Component
{
public:
    int SortingOrder = 0;

    static void Describe(Type<SortingGroup>& type);
};

} // namespace Vessa
