/*
 * Adds the kernel's classes to the given registry, group by group, and keeps no state of its own.
 */
#include "kernel/register_types.hpp"

#include "engine/types/type.hpp"
#include "engine/types/type_registry.hpp"
#include "kernel/commands/api_system_logs_command.hpp"
#include "kernel/commands/command_manager.hpp"
#include "kernel/facade/vessa_service.hpp"
#include "kernel/files/prefab_manager.hpp"
#include "kernel/pooling/inverted_mesh_collider_generator.hpp"
#include "kernel/pooling/particle_effect.hpp"
#include "kernel/pooling/pooled_object.hpp"
#include "kernel/scheduling/update_runner.hpp"
#include "kernel/startup/core_editor_startup.hpp"
#include "kernel/startup/core_engine.hpp"
#include "kernel/startup/core_startup.hpp"
#include "kernel/startup/quor_settings.hpp"

namespace Quor
{

// The order of these calls is the order in which GetTypes lists the classes. It also matters to
// GetType, which returns the first match: of two classes with the same simple name, the one added
// earlier is found.
void RegisterKernelTypes(TypeRegistry& types)
{
    types.Add<CoreStartup, Editors::CoreEditorStartup, CoreEngine, FrameworkConfiguration, QuorSettings>();

    types.Add<CoreBaseBehaviour>();

    types.Add<VessaService, UpdateRunner, Loading::PrefabManager>();

    types.Add<CommandManager, API::APISystemLogsCommand, GenericActionCommand>();

    types.Add<Pooling::PooledObject, ParticleEffect, Utils::InvertedMeshColliderGenerator>();
}

} // namespace Quor
