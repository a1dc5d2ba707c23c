/*
 * Builds the kernel in a fixed order: load the configuration or fall back to defaults, let the
 * subclass change it, apply the overrides, initialize the engine, and bind services into the
 * container that the engine then offers.
 */
#include "kernel/startup/startup_sequence.hpp"

#include "engine/engine.hpp"
#include "foundation/random/random_generator.hpp"
#include "kernel/reflection/reflection_utils.hpp"
#include "kernel/startup/base_engine.hpp"
#include "kernel/startup/configuration_overrides.hpp"
#include "kernel/startup/quor_helper.hpp"
#include "kernel/startup/sockets.hpp"

namespace Quor
{

void StartupSequence::InitializeBindings(DependencyContainer& container)
{
    container.Bind<IRandomGenerator>().To<RandomGenerator>().AsService();
    for (const auto& [manager, socket] : Utils::ReflectionUtils::GetAnnotatedTypes<SettingsManagerAttribute>())
        container.Bind().From(socket.Interface()).To(*manager).AsService();
}

void StartupSequence::BuildKernel()
{
    auto configuration = Utils::QuorHelper::GetFrameworkConfiguration();
    if (!configuration)
        configuration = std::make_shared<FrameworkConfiguration>();
    Configure(*configuration);
    // Applied after Configure, so an override has the last word over a subclass that sets the same
    // field.
    GetWorld().Get<ConfigurationOverrides>().ApplyTo(*configuration);

    const auto engine = BaseEngine::Instance();
    // The pointer is moved into the engine, so the local one is null from here on.
    engine->Initialize(std::move(configuration));
    InitializeBindings(*engine->Container());
}

void StartupSequence::Describe(Type<StartupSequence>& type)
{
    constexpr int BeforeEverythingElse = -10000;
    // A lower order runs earlier, hence the large negative number.
    type.Base<Component>().Attribute(ExecutionOrder{BeforeEverythingElse});
}

} // namespace Quor
