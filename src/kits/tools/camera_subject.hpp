// Something that the camera rig can follow.
#pragma once

#include "engine/core/math.hpp"
#include "kits/kits.hpp"

namespace Kits
{

struct CameraFocus
{
    /// Of the feet, where they are drawn in this frame.
    Vector2 Position;
    Vector2 Velocity;
    int Facing = 1;
    bool Grounded = true;
};

class CameraSubject
{
public:
    virtual ~CameraSubject() = default;
    virtual CameraFocus Focus() const = 0;
};

} // namespace Kits
