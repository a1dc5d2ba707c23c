#include "kernel/startup/core_engine.hpp"

#include "engine/engine.hpp"
#include "kernel/commands/command_manager.hpp"
#include "kernel/diagnostics/analyzer_service.hpp"
#include "kernel/facade/shared_services.hpp"
#include "kernel/facade/vessa_service.hpp"
#include "kernel/files/prefab_manager.hpp"
#include "kernel/logging/versioning_service.hpp"
#include "kernel/startup/base_engine.hpp"

namespace Quor
{
namespace
{

/// The world's place for its live engine component.
class LiveEngine
{
public:
    Ref<CoreEngine> Get()
    {
        const std::scoped_lock lock(mutex);
        return engine;
    }

    Ref<CoreEngine> Exchange(Ref<CoreEngine> newer)
    {
        const std::scoped_lock lock(mutex);
        return std::exchange(engine, std::move(newer));
    }

private:
    std::mutex mutex;
    Ref<CoreEngine> engine;
};

} // namespace

void StatsValue::Describe(Type<StatsValue>& type)
{
    type.Field("Name", &StatsValue::Name).Field("Value", &StatsValue::Value);
}

Ref<CoreEngine> CoreEngine::Instance()
{
    return World::Current().Get<LiveEngine>().Get();
}

void CoreEngine::OnCreate()
{
    CoreBaseBehaviour::OnCreate();

    const Ref<CoreEngine> older = GetWorld().Get<LiveEngine>().Exchange(this);
    if (older && older != this)
        older->GetObject().Destroy();
    SpecializedEngine = this;
    OnAwake();
}

void CoreEngine::OnAwake()
{
    Configure();

    // Without a kernel there is nothing to start, and the base class has said so.
    Analyzer = BaseEngine()->Analyzer();
    if (!Analyzer || !Scheduler())
        return;
    Analyzer->StartProcessing();

    // The injector has said why, if the service is missing.
    if (!VersioningService)
        return;
    Log::Guard(
        [this]
        {
            VersioningService->LogVersionAndBuildInfo();
            if (BaseEngine()->Configuration()->Analyzer.Enabled)
                Analyzer->SetValue("version", VersioningService->CurrentVersion().ToString());
        });
}

void CoreEngine::RunOnMainThread(std::function<void()> action)
{
    if (const auto queue = World::Current().Get<SharedServices>().Queue.Get())
        queue->RunOnMainThread(std::move(action));
}

std::thread::id CoreEngine::MainThreadId() const
{
    return BaseEngine()->MainThreadId();
}

void CoreEngine::Describe(Type<CoreEngine>& type)
{
    type.Base<CoreBaseBehaviour>()
        .Field("Prefabs", &CoreEngine::Prefabs, InjectAttribute{})
        .Field("Vessa", &CoreEngine::Vessa, InjectAttribute{})
        .Field("VersioningService", &CoreEngine::VersioningService, InjectAttribute{})
        .Field("LocalizationService", &CoreEngine::LocalizationService, InjectAttribute{})
        .Field("CommandManager", &CoreEngine::CommandManager, InjectAttribute{})
        .Field("AutomationManager", &CoreEngine::AutomationManager, InjectAttribute{})
        .Field("DebugValues", &CoreEngine::DebugValues);
}

} // namespace Quor
