/*
 * Turns the scheduled methods that the reflection cache lists for a component into tasks of that
 * component's scheduler. Each method is validated first, and one that fails is logged and passed
 * over while the others are still bound.
 */
#include "kernel/scheduling/scheduler_resolver.hpp"

#include "engine/core/console.hpp"
#include "foundation/text/text_format.hpp"
#include "kernel/components/core_base_behaviour.hpp"
#include "kernel/reflection/reflection_cache.hpp"
#include "kernel/scheduling/smart_scheduler.hpp"

#include <fmt/ranges.h>

namespace Quor
{

std::vector<std::string> SchedulerResolver::Validate(const CachedAttributableMethod<ScheduleAttribute>* method)
{
    if (!method || !method->MethodInfo)
        return {"Method was null"};

    const MethodInfo& info = *method->MethodInfo;
    const auto failure = [&](std::string_view reason)
    { return fmt::format("Failed to schedule [{}.{}]: {}", info.DeclaringType->Name(), info.Name, reason); };

    // The checks add up rather than stop at the first: an interval of 0 on a method with one
    // parameter gives two reasons, which BindSchedulers logs as a single error of two lines.
    std::vector<std::string> reasons;
    if (const float interval = method->Attribute.TimeInterval; interval <= 0)
    {
        reasons.push_back(failure(fmt::format("Can only Schedule if the time interval parameter is > 0f (was {})",
                                              TextFormat::Number(interval, "000.00"))));
    }
    if (!info.Parameters.empty())
        reasons.push_back(failure("Can only Schedule methods with no parameters"));
    return reasons;
}

void SchedulerResolver::BindSchedulers(CoreBaseBehaviour& target) const
{
    for (const auto& declared : reflectionCache->Get(target.GetType()).SchedulerMethods)
    {
        if (const auto reasons = Validate(&declared); !reasons.empty())
        {
            Log::Error(fmt::format("{}", fmt::join(reasons, "\n")));
            continue;
        }
        // Guarded one by one, so a missing scheduler or a failed binding does not keep the next
        // method from its turn.
        Log::Guard(
            [&]
            {
                const auto scheduler = target.Scheduler();
                if (!scheduler)
                    throw NullReferenceException("'" + target.Name() + "' has no scheduler");
                // Captures the instance handle and the method pointer by value, since the task is
                // called long after this loop has ended.
                const auto call = [owner = Instance::Of(target), method = declared.MethodInfo]
                { method->Invoke(owner); };
                scheduler->AddTask(&target, call, declared.Attribute.TimeInterval);
            });
    }
}

} // namespace Quor
