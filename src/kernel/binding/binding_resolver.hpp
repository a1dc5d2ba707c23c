// Fills a component's members that carry a BindAttribute with its children, and connects its methods that carry an
// OnClickAttribute to their buttons. A failure is logged and costs only that member or button.
#pragma once

#include "kernel/binding/binding_attributes.hpp"

#include <memory>

namespace Quor
{

class CoreBaseBehaviour;
class ReflectionCache;

class BindingResolver
{
public:
    explicit BindingResolver(std::shared_ptr<ReflectionCache> cache) : reflectionCache(std::move(cache)) {}

    void BindSceneElements(CoreBaseBehaviour& behaviour, BindStage stage) const;

    /// Every call adds listeners anew.
    void BindEvents(CoreBaseBehaviour& behaviour) const;

private:
    std::shared_ptr<ReflectionCache> reflectionCache;
};

} // namespace Quor
