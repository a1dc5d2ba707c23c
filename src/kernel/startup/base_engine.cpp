/*
 * Creates the kernel's engine on first request, one per world, and builds its services in
 * Initialize. The reflection cache and the container come first, then the resolver made from both,
 * which injects the engine's own properties before the remaining services are set up. From then on
 * a listener on the facade drives the scheduler through CoreUpdate. The engine and its injector
 * hold each other, so Dispose or the end of the holder must empty the services to let them go.
 */
#include "kernel/startup/base_engine.hpp"

#include "engine/engine.hpp"
#include "kernel/binding/binding_resolver.hpp"
#include "kernel/components/make.hpp"
#include "kernel/diagnostics/analyzer_service.hpp"
#include "kernel/facade/vessa_service.hpp"
#include "kernel/injection/add_component_resolver.hpp"
#include "kernel/injection/dependency_resolver.hpp"
#include "kernel/logging/logger.hpp"
#include "kernel/messaging/publisher.hpp"
#include "kernel/messaging/subscriber_resolver.hpp"
#include "kernel/pooling/pooling_manager.hpp"
#include "kernel/scheduling/scheduler_resolver.hpp"
#include "kernel/scheduling/smart_scheduler.hpp"
#include "kernel/scheduling/updatable_resolver.hpp"
#include "kernel/startup/sockets.hpp"

namespace Quor
{

/// The world's place for its kernel. The injector holds the kernel as a shared instance, and so may any service, so it
/// takes an owner outside that ring to end it.
class BaseEngine::Holder
{
public:
    ~Holder()
    {
        // Dropping the pointer alone would leave the engine alive inside its own injector.
        if (engine)
            engine->Release();
    }

    std::shared_ptr<BaseEngine> Get()
    {
        // Held while the engine is made, so threads asking at once get the same one. The mutex is
        // not recursive: making the engine must not ask for the instance again.
        const std::scoped_lock lock(mutex);
        if (!engine)
            engine = Make<BaseEngine>();
        return engine;
    }

    void Forget(const BaseEngine& disposed)
    {
        const std::scoped_lock lock(mutex);
        // An engine disposed late must not remove a newer one that has taken its place.
        if (engine.get() == &disposed)
            engine = nullptr;
    }

private:
    std::mutex mutex;
    std::shared_ptr<BaseEngine> engine;
};

std::shared_ptr<BaseEngine> BaseEngine::Instance()
{
    return World::Current().Get<Holder>().Get();
}

template <class T>
std::shared_ptr<T> BaseEngine::Install(std::shared_ptr<T>& member, std::shared_ptr<T> service)
{
    // The caller goes on with its own pointer, which stays valid even if the member is replaced
    // meanwhile.
    Write(member, service);
    return service;
}

void BaseEngine::Initialize(std::shared_ptr<const FrameworkConfiguration> newConfiguration)
{
    // Null selects a default configuration.
    Write(configuration, newConfiguration ? std::move(newConfiguration) : std::make_shared<FrameworkConfiguration>());

    // Services take the kernel's bus as they are made: the next bus would hold on to this one, and so on for ever.
    Write(services.Bus, nullptr);

    SetAnalyzer(Make<AnalyzerService>());
    const auto cache = Install(services.Reflection, Make<Quor::ReflectionCache>());
    const auto container = Install(services.Container, Make<DependencyContainer>());
    const auto resolver = Install(services.Resolver, Make<DependencyResolver>(container, cache));
    // Fills the properties that Describe marks for injection. It has to precede the use of the
    // facade below.
    resolver->Resolve(*this);

    const auto bindings = Install(services.Bindings, Make<Quor::BindingResolver>(cache));
    const auto subscribers = Install(services.Subscribers, Make<Quor::SubscriberResolver>(cache));
    const auto updatables = Install(services.Updatables, Make<Quor::UpdatableResolver>(cache));
    const auto componentsToAdd = Install(services.ComponentsToAdd, Make<Quor::AddComponentResolver>(cache));
    const auto schedulers = Install(services.Schedulers, Make<Quor::SchedulerResolver>(cache));
    Write(mainThreadId, std::this_thread::get_id());

    Vessa()->Initialize();
    // The listener holds the engine weakly, so it does not prolong its life and does nothing once
    // the engine is gone.
    Vessa()->AddUpdateListener(
        [kernel = weak_from_this()]
        {
            if (const auto engine = kernel.lock())
                engine->CoreUpdate();
        });

    // Gives the injector this very engine, which closes the ring that Release later opens. The
    // engine must already be owned by a shared_ptr, or shared_from_this throws.
    resolver->Preload(shared_from_this());
    resolver->Preload(bindings);
    resolver->Preload(subscribers);
    resolver->Preload(updatables);
    resolver->Preload(componentsToAdd);
    resolver->Preload(schedulers);

    ReplaceWebServer();
    // Set last, so an exception in any step above does not leave the engine marked as initialized
    // by this call.
    isInitialized = true;
}

void BaseEngine::ReplaceWebServer()
{
    // The earlier server is stopped and let go before its successor is made, so the two do not
    // overlap.
    if (const auto earlier = WebServer())
    {
        earlier->Stop();
        earlier->Dispose();
        Write(webServer, nullptr);
    }

    const TypeInfo* serverType = FindImplementation(TypeOf<IWebServer>());
    if (!serverType)
        return;

    // The application is worth running without its developers' server.
    Log::Guard(
        [&]
        {
            const auto settings = Configuration()->WebServer;
            const std::array arguments{Value(settings.ListeningPort)};
            const auto server = Install(webServer, Make(*serverType, arguments).As<IWebServer>());
            // The server is installed even when it is not started, so a server being present does
            // not mean that it listens.
            if (settings.Listening && !isTesting)
                server->Start();
        });
}

void BaseEngine::CoreUpdate() const
{
    // There is no scheduler once Release has emptied the services.
    if (const auto scheduler = Scheduler())
        scheduler->RunTasks();
}

void BaseEngine::DontDestroyOnLoad(SceneObject& object)
{
    object.GetWorld().Scenes().KeepAcrossScenes(object);
    // Entries of destroyed objects are cleared on each addition, which keeps the list from growing
    // with every scene.
    std::erase_if(dontDestroyOnLoadObjects, [](const Ref<SceneObject>& kept) { return !kept; });
    dontDestroyOnLoadObjects.emplace_back(object);
}

void BaseEngine::Shutdown()
{
    const auto server = WebServer();
    if (server && Configuration()->WebServer.Listening)
    {
        server->Stop();
        server->Dispose();
    }
}

void BaseEngine::Dispose()
{
    // Release and Forget may drop the last other references; without this one the engine could be
    // destroyed in the middle of the method.
    const auto self = shared_from_this();
    if (const auto server = WebServer())
        server->Dispose();
    Release();
    World::Current().Get<Holder>().Forget(*this);
}

void BaseEngine::Release()
{
    isInitialized = false;
    Write(webServer, nullptr);
    // Replacing all services at once also drops the container and the resolver, and with them
    // their hold on the engine.
    Write(services, {});
}

std::shared_ptr<const FrameworkConfiguration> BaseEngine::Configuration() const
{
    // One shared default serves every call made while no configuration is set, so callers need no
    // null check.
    static const auto defaults = std::make_shared<const FrameworkConfiguration>();
    auto current = Read(configuration);
    return current ? current : defaults;
}

template <auto Member>
void BaseEngine::DescribeInjected(Type<BaseEngine>& type, std::string_view name)
{
    // The accessors go through Read and Write like the rest of the class, so an injected service
    // is stored the same way as an installed one.
    type.Property(
        name, [](BaseEngine& engine) { return engine.Read(engine.services.*Member); },
        [](BaseEngine& engine, auto service) { engine.Write(engine.services.*Member, std::move(service)); },
        InjectAttribute{});
}

void BaseEngine::Describe(Type<BaseEngine>& type)
{
    type.Implements<IInjectable>();
    // These five are supplied by injection; the services that Initialize makes with Install are
    // not listed here. The names are those of the properties and may differ from the members, as
    // Publisher does from Bus.
    DescribeInjected<&Services::Bus>(type, "Publisher");
    DescribeInjected<&Services::Scheduler>(type, "Scheduler");
    DescribeInjected<&Services::Facade>(type, "Vessa");
    DescribeInjected<&Services::Logs>(type, "Logger");
    DescribeInjected<&Services::Pools>(type, "PoolingManager");
}

} // namespace Quor
