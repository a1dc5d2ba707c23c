/*
 * Turns the subscribe attributes that reflection found on a component's methods into live
 * subscriptions, one for each topic named. A method without parameters is invoked bare; one with a
 * single parameter gets the message's first argument, or a made-up value when there is none.
 */
#include "kernel/messaging/subscriber_resolver.hpp"

#include "engine/core/console.hpp"
#include "kernel/components/core_base_behaviour.hpp"
#include "kernel/reflection/reflection_cache.hpp"

#include <fmt/core.h>

namespace Quor
{
namespace
{

/// What a parameter receives from a message without arguments.
Value Nothing(const TypeInfo& parameter)
{
    return parameter.Kind() == TypeKind::Any ? Value() : Value::Adopt(parameter.Create());
}

void Subscribe(CoreBaseBehaviour& target, const MethodInfo& method, const std::string& topic)
{
    // The callbacks keep this instance and a reference to the method, so the reflection data must
    // outlive the subscriptions.
    const Instance owner = Instance::Of(target);
    if (method.Parameters.empty())
        target.Subscribe(topic, [owner, &method] { method.Invoke(owner); });
    else if (method.Parameters.size() == 1)
    {
        // The parameter's type is known only at run time, so the argument is taken as a Value and
        // passed on without conversion here.
        target.Subscribe<Value>(topic,
                                [owner, &method](const Value& received)
                                {
                                    const std::array arguments{received.IsEmpty() ? Nothing(method.Parameters[0]())
                                                                                  : received};
                                    method.Invoke(owner, arguments);
                                });
    }
    else
    {
        Log::Error(fmt::format("Failed to subscribe [{}.{}]: Can only Subscribe with methods that have 0-1 parameters",
                               target.Name(), method.Name));
    }
}

} // namespace

void SubscriberResolver::BindSubscribers(CoreBaseBehaviour& target, BindStage stage) const
{
    for (const auto& declared : reflectionCache->Get(target.GetType()).SubscribeMethods)
    {
        // Each stage needs its own call. Nothing here records what has been bound, so repeating a
        // stage requests the same subscriptions again.
        if (declared.Attribute.Stage != stage)
            continue;
        for (const std::string& topic : declared.Attribute.Names)
            Log::Guard([&] { Subscribe(target, *declared.MethodInfo, topic); });
    }
}

} // namespace Quor
