// The declarations by which a component names the children and buttons that it works with.
#pragma once

#include "foundation/quor.hpp"

#include <string>
#include <vector>

namespace Quor
{

enum class BindStage
{
    /// In the creation hook.
    AtAwake,
    /// In the first-frame hook.
    AtStart,
};

/// On a Ref member: it receives the component of its class from the owner's object or one below it.
struct BindAttribute
{
    /// An object's name, or a "/" path when IsFullyQualifiedPath is set. Empty for the name of the owner's object.
    std::string Path;
    BindStage Stage = BindStage::AtAwake;
    /// A missing child is not reported.
    bool Optional = false;
    bool IsFullyQualifiedPath = false;
};

/// Beside a BindAttribute: the child is deactivated once it is bound.
struct HideAttribute
{
};

/// On a method: it handles the buttons at these paths. A first parameter `Ref<Button>` receives the one clicked.
struct OnClickAttribute
{
    std::vector<std::string> Names;
};

} // namespace Quor
