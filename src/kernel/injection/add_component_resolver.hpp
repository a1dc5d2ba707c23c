// Gives each member that carries an AddComponentAttribute a new component on its owner's object.
#pragma once

#include <memory>

namespace Quor
{

class CoreBaseBehaviour;
class ReflectionCache;

class AddComponentResolver
{
public:
    explicit AddComponentResolver(std::shared_ptr<ReflectionCache> cache) : reflectionCache(std::move(cache)) {}

    void BindComponentsToAdd(CoreBaseBehaviour& target) const;

private:
    std::shared_ptr<ReflectionCache> reflectionCache;
};

} // namespace Quor
