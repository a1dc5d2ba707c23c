// The base of the components that a canvas consults on its way down its tree.
#pragma once

#include "engine/widgets/placement.hpp"
#include "engine/widgets/rect_transform.hpp"

namespace Vessa
{

class Widget : public Component
{
public:
    /// Gives its object a RectTransform if it has none.
    void OnCreate() override;

    /// Throws InvalidOperationException when its object has none yet.
    RectTransform& GetRectTransform() const;

    /// May change what its object, and all below it, inherit in this frame.
    virtual void Influence(Placement& /*placement*/) const {}

    static void Describe(Type<Widget>& type);
};

} // namespace Vessa
