// The base of the components that hold a menu screen's elements. The screen has them bound when it is created.
#pragma once

#include "game/verdalis.hpp"
#include "kernel/components/core_base_behaviour.hpp"
#include "kernel/components/view.hpp"

namespace Verdalis
{

class MenuView : public CoreBaseBehaviour, public IView
{
public:
    static void Describe(Type<MenuView>& type) { type.Base<CoreBaseBehaviour>().Implements<IView>(); }

protected:
    /// A single name is looked for anywhere below the view; a longer path is followed step by step.
    static BindAttribute Bind(const std::string& path)
    {
        return {.Path = path, .IsFullyQualifiedPath = path.find('/') != std::string::npos};
    }
};

} // namespace Verdalis
