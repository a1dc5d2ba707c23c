// Subscribes the methods of a component that carry SubscribeAttribute.
#pragma once

#include <memory>

namespace Quor
{

class CoreBaseBehaviour;
class ReflectionCache;
enum class BindStage;

class SubscriberResolver
{
public:
    explicit SubscriberResolver(std::shared_ptr<ReflectionCache> cache) : reflectionCache(std::move(cache)) {}

    void BindSubscribers(CoreBaseBehaviour& target, BindStage stage) const;

private:
    std::shared_ptr<ReflectionCache> reflectionCache;
};

} // namespace Quor
