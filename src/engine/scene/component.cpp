/*
 * Carries out the requests of a component that need the world: enabling, routines, delayed calls
 * and destruction. The component checks the request and keeps its own flag, then hands the work to
 * the world's Lifecycle or to its routine runner.
 */
#include "engine/scene/component.hpp"

#include "engine/engine.hpp"
#include "engine/scene/lifecycle.hpp"
#include "engine/scene/routine_runner.hpp"

#include <fmt/format.h>

namespace Vessa
{
namespace
{

Routine CallAfter(Component* component, const MethodInfo* method, double seconds)
{
    co_await Seconds(seconds);
    method->Invoke(Instance::Of(*component));
}

} // namespace

void Component::Describe(Type<Component>& type)
{
    type.Base<Object>().Property("Enabled", &Component::Enabled, &Component::SetEnabled);
}

const Clock& Component::GetClock() const
{
    return GetWorld().GetClock();
}

void Component::SetEnabled(bool value)
{
    // The flag is set first, so that Refresh finds the new value. Before creation the flag is all
    // that changes.
    enabled = value;
    if (IsCreated())
        GetWorld().GetLifecycle().Refresh(*this);
}

RoutineHandle Component::StartRoutine(Routine routine)
{
    if (object->ActiveInHierarchy())
        return GetWorld().Routines().Start(*this, std::move(routine));
    Log::Error(fmt::format("A routine of {} cannot start, because \"{}\" is inactive", type->Name(), object->Path()));
    return {};
}

void Component::CallLater(std::string_view method, double seconds)
{
    // Looked up now, so that a wrong name throws here and not after the delay.
    const MethodInfo* found = type->FindMethod(method);
    if (!found)
        throw ArgumentException(fmt::format("{} has no method \"{}\"", type->Name(), method));
    // Started under the method's name, by which CancelCalls asks for it, and not through
    // StartRoutine, which would refuse on an inactive object.
    GetWorld().Routines().Start(*this, CallAfter(this, found, seconds), found->Name);
}

void Component::CancelCalls(std::string_view method)
{
    GetWorld().Routines().CancelCalls(*this, method);
}

void Component::Destroy()
{
    RefuseIfTransform();
    GetWorld().GetLifecycle().DestroyLater(*this);
}

void Component::DestroyImmediate()
{
    RefuseIfTransform();
    GetWorld().GetLifecycle().DestroyNow(*this);
}

void Component::RefuseIfTransform() const
{
    if (this == &GetTransform())
        throw InvalidOperationException(fmt::format("The transform of \"{}\" goes only with its object", Name()));
}

} // namespace Vessa
