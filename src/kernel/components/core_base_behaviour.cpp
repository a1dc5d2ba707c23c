// The component's life with the kernel. Its lookups and its waits are in the two files beside this one.
#include "kernel/components/core_base_behaviour.hpp"

#include "engine/engine.hpp"
#include "kernel/binding/binding_resolver.hpp"
#include "kernel/commands/command_manager.hpp"
#include "kernel/injection/add_component_resolver.hpp"
#include "kernel/injection/dependency_resolver.hpp"
#include "kernel/messaging/subscriber_resolver.hpp"
#include "kernel/scheduling/scheduler_resolver.hpp"
#include "kernel/scheduling/updatable_resolver.hpp"
#include "kernel/startup/base_engine.hpp"
#include "kernel/startup/core_engine.hpp"

#include <fmt/format.h>

namespace Quor
{

void CoreBaseBehaviour::InternalInitialize()
{
    internalInitialize = true;
    const auto engine = Quor::BaseEngine::Instance();
    kernel = engine;
    if (!CheckKernel(engine.get(), "Awake"))
        return;

    TakeServicesAndInject(*engine);
    const auto bindings = engine->BindingResolver();
    bindings->BindSceneElements(*this, BindStage::AtAwake);
    bindings->BindEvents(*this);
    engine->SubscriberResolver()->BindSubscribers(*this, BindStage::AtAwake);
    engine->UpdatableResolver()->BindUpdatables(*this, UpdateRunner);
    engine->AddComponentResolver()->BindComponentsToAdd(*this);
    engine->SchedulerResolver()->BindSchedulers(*this);
}

void CoreBaseBehaviour::OnCreate()
{
    if (!internalInitialize)
        InternalInitialize();
    Trace(*BaseEngine(), "Awake");
}

void CoreBaseBehaviour::OnBegin()
{
    const auto engine = kernel.lock();
    if (!CheckKernel(engine.get(), "Start"))
        return;

    Trace(*engine, "Start");
    engine->BindingResolver()->BindSceneElements(*this, BindStage::AtStart);
    engine->SubscriberResolver()->BindSubscribers(*this, BindStage::AtStart);
}

void CoreBaseBehaviour::OnActivate()
{
    if (hasScheduledATask)
        scheduler->ResumeAllByObject(this);
}

void CoreBaseBehaviour::OnDeactivate()
{
    if (hasScheduledATask)
        scheduler->PauseAllByObject(this);
}

void CoreBaseBehaviour::OnTeardown()
{
    Unsubscribe();
}

std::string CoreBaseBehaviour::T(const std::string& key, const std::string& defaultValue)
{
    const Ref<CoreEngine> engine = Engine();
    if (!engine || !engine->LocalizationService)
        return defaultValue;
    return engine->LocalizationService->Translate(key, defaultValue);
}

void CoreBaseBehaviour::DontDestroyOnLoad(SceneObject& object)
{
    Quor::BaseEngine::Instance()->DontDestroyOnLoad(object);
}

void CoreBaseBehaviour::Describe(Type<CoreBaseBehaviour>& type)
{
    type.Base<Component>().Implements<IInjectable>().Implements<ICoreConfigurable>();
}

void CoreBaseBehaviour::Inject()
{
    if (const auto engine = kernel.lock(); engine && engine->Resolver())
        TakeServicesAndInject(*engine);
}

SmartScheduler::Task CoreBaseBehaviour::ScheduleBehaviourTask(std::function<void()> action, float timeInterval,
                                                              std::function<bool()> endCondition)
{
    if (!scheduler)
        throw InvalidOperationException(
            fmt::format("'{}' was created without a kernel, so it has no scheduler", Name()));
    hasScheduledATask = true;
    return scheduler->AddTask(this, std::move(action), timeInterval, std::move(endCondition));
}

bool CoreBaseBehaviour::CheckKernel(const Quor::BaseEngine* engine, std::string_view hook) const
{
    if (engine && engine->IsInitialized() && engine->Resolver())
        return true;
    Log::Error(fmt::format("BaseEngine in {} is not yet initialized for '{}'. Make sure all Awake methods inherited "
                           "from CoreBaseBehaviour have override and base.Awake(). Also CoreStartup derived classes "
                           "need to have override Awake and base.Awake()",
                           hook, Name()));
    return false;
}

void CoreBaseBehaviour::Trace(const Quor::BaseEngine& engine, std::string_view hook) const
{
    if (engine.Configuration()->Analyzer.TraceFlow)
        Log::Message(fmt::format("{}::{}", GetType().Name(), hook));
}

void CoreBaseBehaviour::TakeServicesAndInject(const Quor::BaseEngine& engine)
{
    TakeBusAndLogger(engine);
    scheduler = engine.Scheduler();
    poolingManager = engine.PoolingManager();
    engine.Resolver()->Resolve(*this);
}

void CoreBaseBehaviour::Register(GenericActionCommand& command, std::string id, OptionalText category,
                                 OptionalText description, bool runsOnMainThread) const
{
    const Ref<CoreEngine> engine = Engine();
    if (!engine || !engine->CommandManager)
    {
        Log::Error(fmt::format("'{}' cannot register the command {}: there is no command manager", Name(), id));
        return;
    }

    command.SetOwner(*this);
    command.InternalId = std::move(id);
    command.Category = std::move(category);
    command.Description = std::move(description);
    command.RequiresMainThread = runsOnMainThread;
    engine->CommandManager->RegisterGenericCommand(command);
}

Pooling::PoolingManager& CoreBaseBehaviour::Pools() const
{
    if (!poolingManager)
        throw InvalidOperationException(fmt::format("'{}' was created without a kernel, so it has no pools", Name()));
    return *poolingManager;
}

} // namespace Quor
