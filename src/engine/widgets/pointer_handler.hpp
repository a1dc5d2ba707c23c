// What a component implements to hear of the mouse and of fingers. The topmost graphic under a pointer catches it, and
// the nearest active handler on that graphic's object or above it is told.
#pragma once

#include "engine/input/input.hpp"

namespace Vessa
{

class PointerHandler
{
public:
    virtual ~PointerHandler() = default;

    /// A finger enters as it comes down and exits as it lifts. Every enter has its exit while the handler lives.
    virtual void OnPointerEnter(const Pointer& /*pointer*/) {}
    virtual void OnPointerExit(const Pointer& /*pointer*/) {}

    /// Drag and up go to the handler that had the down, wherever the pointer is by then. A cancel comes as an up.
    virtual void OnPointerDown(const Pointer& /*pointer*/) {}
    virtual void OnPointerDrag(const Pointer& /*pointer*/) {}
    virtual void OnPointerUp(const Pointer& /*pointer*/) {}

    /// After the up, when the pointer was lifted over the handler on which it came down.
    virtual void OnPointerClick(const Pointer& /*pointer*/) {}

    /// True when the first pressed pointer is on it, whether it came down there or slid in; false when the last has
    /// lifted or slid off. It is all that an on-screen control needs. Both may come in the same frame.
    virtual void OnHeldChanged(bool /*held*/) {}
};

} // namespace Vessa
