// The kernel: one object for the life of the application, whose services every start-up builds anew. Any thread may
// read it. What a getter returns stays valid for as long as it is held, also while the main thread rebuilds the kernel;
// the services are null before the first Initialize.
#pragma once

#include "engine/core/ref.hpp"
#include "kernel/injection/injectable.hpp"
#include "kernel/startup/framework_configuration.hpp"

#include <atomic>
#include <mutex>
#include <thread>

namespace Vessa
{
class SceneObject;
}

namespace Quor
{

class AddComponentResolver;
class AnalyzerService;
class BindingResolver;
class DependencyContainer;
class DependencyResolver;
class IWebServer;
class Logger;
class Publisher;
class ReflectionCache;
class SchedulerResolver;
class SmartScheduler;
class SubscriberResolver;
class UpdatableResolver;
class VessaService;

namespace Pooling
{
class PoolingManager;
}

class BaseEngine final : public IInjectable, public std::enable_shared_from_this<BaseEngine>
{
public:
    /// That of the current world; never null.
    static std::shared_ptr<BaseEngine> Instance();

    /// Builds the kernel from scratch, from the code defaults when there is no configuration. Main thread only, like
    /// the three after it.
    void Initialize(std::shared_ptr<const FrameworkConfiguration> newConfiguration);

    /// Keeps the object when another scene is loaded.
    void DontDestroyOnLoad(SceneObject& object);

    /// Stops the web server.
    void Shutdown();

    /// Lets go of every service. The next Instance() is a new kernel that is not initialised.
    void Dispose();

    bool IsInitialized() const { return isInitialized; }
    void SetIsInitialized(bool value) { isInitialized = value; }

    /// In test mode Initialize makes the web server but does not start it.
    bool IsTesting() const { return isTesting; }
    void SetIsTesting(bool value) { isTesting = value; }

    /// The thread that ran Initialize.
    std::thread::id MainThreadId() const { return Read(mainThreadId); }

    /// Never null: until Initialize has been given one, it holds the code defaults.
    std::shared_ptr<const FrameworkConfiguration> Configuration() const;
    bool HasConfiguration() const { return Read(configuration) != nullptr; }

    std::shared_ptr<AnalyzerService> Analyzer() const { return Read(services.Analyzer); }
    void SetAnalyzer(std::shared_ptr<AnalyzerService> value) { Write(services.Analyzer, std::move(value)); }

    std::shared_ptr<DependencyContainer> Container() const { return Read(services.Container); }
    std::shared_ptr<DependencyResolver> Resolver() const { return Read(services.Resolver); }
    std::shared_ptr<Quor::ReflectionCache> ReflectionCache() const { return Read(services.Reflection); }
    std::shared_ptr<Quor::BindingResolver> BindingResolver() const { return Read(services.Bindings); }
    std::shared_ptr<Quor::SubscriberResolver> SubscriberResolver() const { return Read(services.Subscribers); }
    std::shared_ptr<Quor::UpdatableResolver> UpdatableResolver() const { return Read(services.Updatables); }
    std::shared_ptr<Quor::AddComponentResolver> AddComponentResolver() const { return Read(services.ComponentsToAdd); }
    std::shared_ptr<Quor::SchedulerResolver> SchedulerResolver() const { return Read(services.Schedulers); }
    std::shared_ptr<Quor::Publisher> Publisher() const { return Read(services.Bus); }
    std::shared_ptr<SmartScheduler> Scheduler() const { return Read(services.Scheduler); }
    Ref<VessaService> Vessa() const { return Read(services.Facade); }
    std::shared_ptr<Quor::Logger> Logger() const { return Read(services.Logs); }
    std::shared_ptr<Pooling::PoolingManager> PoolingManager() const { return Read(services.Pools); }

    /// Null as well when no layer supplies a server.
    std::shared_ptr<IWebServer> WebServer() const { return Read(webServer); }

    /// Main thread only.
    const std::vector<Ref<SceneObject>>& DontDestroyOnLoadObjects() const { return dontDestroyOnLoadObjects; }

    static void Describe(Type<BaseEngine>& type);

private:
    class Holder;

    struct Services
    {
        std::shared_ptr<AnalyzerService> Analyzer;
        std::shared_ptr<DependencyContainer> Container;
        std::shared_ptr<DependencyResolver> Resolver;
        std::shared_ptr<Quor::ReflectionCache> Reflection;
        std::shared_ptr<Quor::BindingResolver> Bindings;
        std::shared_ptr<Quor::SubscriberResolver> Subscribers;
        std::shared_ptr<Quor::UpdatableResolver> Updatables;
        std::shared_ptr<Quor::AddComponentResolver> ComponentsToAdd;
        std::shared_ptr<Quor::SchedulerResolver> Schedulers;
        std::shared_ptr<Quor::Publisher> Bus;
        std::shared_ptr<SmartScheduler> Scheduler;
        Ref<VessaService> Facade;
        std::shared_ptr<Quor::Logger> Logs;
        std::shared_ptr<Pooling::PoolingManager> Pools;
    };

    template <class T>
    T Read(const T& member) const
    {
        const std::scoped_lock lock(mutex);
        return member;
    }

    /// The old value ends outside the lock, since its destructor may read the kernel.
    template <class T>
    void Write(T& member, std::type_identity_t<T> value)
    {
        const std::scoped_lock lock(mutex);
        std::swap(member, value);
    }

    template <auto Member>
    static void DescribeInjected(Type<BaseEngine>& type, std::string_view name);

    template <class T>
    std::shared_ptr<T> Install(std::shared_ptr<T>& member, std::shared_ptr<T> service);

    void ReplaceWebServer();
    void CoreUpdate() const;
    void Release();

    mutable std::mutex mutex;
    std::atomic<bool> isInitialized = false;
    std::atomic<bool> isTesting = false;
    std::thread::id mainThreadId;
    std::shared_ptr<const FrameworkConfiguration> configuration;
    Services services;
    std::shared_ptr<IWebServer> webServer;
    std::vector<Ref<SceneObject>> dontDestroyOnLoadObjects;
};

} // namespace Quor
