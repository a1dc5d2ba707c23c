/*
 * Helpers shared by the pools and their members: destroying a member's object, and warning of a
 * needless state change when the configuration has pooling logs on.
 */
#include "kernel/pooling/pool.hpp"

#include "engine/engine.hpp"
#include "kernel/startup/base_engine.hpp"

#include <fmt/core.h>

namespace Quor::Pooling
{

void DestroyMember(SceneObject& object)
{
    if (object.GetWorld().IsPlaying())
        object.Destroy();
    else
        object.DestroyImmediate();
}

void WarnOfUnchangedState(const Component& member, bool isActive)
{
    if (!DisplaysPoolingLogs())
        return;
    Log::Warning(fmt::format(
        "Attempted to change the active state of {}, but the object was already in that state (current state: {})",
        member.Name(), isActive ? "True" : "False"));
}

bool DisplaysPoolingLogs()
{
    // The engine instance and its configuration must exist before this is called.
    return BaseEngine::Instance()->Configuration()->Logging.DisplayPoolingLogs;
}

} // namespace Quor::Pooling
