// Registers the members of a component that carry UpdatableAttribute with a runner on the component's object.
#pragma once

#include "engine/core/ref.hpp"
#include "foundation/quor.hpp"

namespace Quor
{

class CoreBaseBehaviour;
class ReflectionCache;
class UpdateRunner;

class UpdatableResolver
{
public:
    explicit UpdatableResolver(std::shared_ptr<ReflectionCache> cache) : reflectionCache(std::move(cache)) {}

    /// Makes the runner when the first such member needs one. Each member is read once, now.
    void BindUpdatables(CoreBaseBehaviour& target, Ref<UpdateRunner>& updateRunner) const;

private:
    std::shared_ptr<ReflectionCache> reflectionCache;
};

} // namespace Quor
