// The component that a command's delegate belongs to, in a form that any thread may ask about.
#pragma once

#include "engine/scene/component.hpp"
#include "foundation/quor.hpp"

namespace Quor
{

class CommandOwner
{
public:
    /// For a command that needs nothing shorter-lived than its registry.
    CommandOwner() = default;

    /// Main thread only.
    explicit CommandOwner(const Component& owner);

    bool IsGone() const { return component.IsDangling(); }

    /// Keeps the component's members valid even if its scene ends. Let go of it on the main thread.
    std::shared_ptr<const void> Hold() const { return memory.lock(); }

private:
    Ref<const Component> component;
    std::weak_ptr<const Component> memory;
};

} // namespace Quor
