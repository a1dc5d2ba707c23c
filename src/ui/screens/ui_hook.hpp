// Notes a selector for an element of a screen. The framework only records hooks: what they do is up to the screen.
#pragma once

#include "engine/scene/scene_object.hpp"
#include "foundation/quor.hpp"

namespace Quor
{

class UIHook
{
public:
    explicit UIHook(Ref<SceneObject> target) : Target(std::move(target)) {}

    Ref<SceneObject> Target;
    std::string Style;

    /// The name may come with its "." or "#" already.
    UIHook& WithClass(std::string_view name);
    UIHook& WithId(std::string_view name);
    UIHook& WithElement(std::string_view name);
};

} // namespace Quor
