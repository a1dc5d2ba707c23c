// Marks the component that holds a screen's or panel's bound children.
#pragma once

namespace Quor
{

class IView
{
public:
    virtual ~IView() = default;
};

} // namespace Quor
