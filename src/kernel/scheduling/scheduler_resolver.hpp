// Schedules the methods of a component that carry ScheduleAttribute.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Quor
{

class CoreBaseBehaviour;
class ReflectionCache;
struct ScheduleAttribute;
template <class Attribute>
struct CachedAttributableMethod;

class SchedulerResolver
{
public:
    explicit SchedulerResolver(std::shared_ptr<ReflectionCache> cache) : reflectionCache(std::move(cache)) {}

    /// The reasons why the method cannot be scheduled; none when it can.
    static std::vector<std::string> Validate(const CachedAttributableMethod<ScheduleAttribute>* method);

    void BindSchedulers(CoreBaseBehaviour& target) const;

private:
    std::shared_ptr<ReflectionCache> reflectionCache;
};

} // namespace Quor
