// A box in space, as data for tools. It takes no part in contacts, which are the business of Collider2D.
#pragma once

#include "engine/scene/component.hpp"

namespace Vessa
{

class Collider : public Component
{
public:
    /// In its object's own space.
    Vector3 Center;
    Vector3 Size = Vector3::One();
    bool IsTrigger = false;

    Bounds WorldBounds() const;

    static void Describe(Type<Collider>& type);
};

} // namespace Vessa
