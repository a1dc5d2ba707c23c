// The engine component of the running scene, through which every component reaches the scene's services. It ends with
// its scene, so other threads keep to its static functions, and take what else they need from BaseEngine.
#pragma once

#include "kernel/components/core_base_behaviour.hpp"
#include "kernel/startup/sockets.hpp"

#include <thread>

namespace Quor
{

class AnalyzerService;
class CommandManager;
class VersioningService;
class VessaService;

namespace Loading
{
class PrefabManager;
}

struct StatsValue
{
    std::string Name;
    std::string Value;

    static void Describe(Type<StatsValue>& type);
};

class CoreEngine : public CoreBaseBehaviour
{
public:
    /// The one of the current world whose creation hook ran last; empty once that is destroyed.
    static Ref<CoreEngine> Instance();

    Ref<Loading::PrefabManager> Prefabs;
    Ref<VessaService> Vessa;
    std::shared_ptr<Quor::VersioningService> VersioningService;
    std::shared_ptr<ILocalizationService> LocalizationService;
    Ref<Quor::CommandManager> CommandManager;
    Ref<IAutomationManager> AutomationManager;
    std::shared_ptr<AnalyzerService> Analyzer;
    std::vector<StatsValue> DebugValues;

    /// Takes over from the engine component before it, whose object it destroys.
    void OnCreate() override;

    /// Called when the services are there, before the analyzer starts.
    virtual void Configure() {}

    /// From any thread. The action runs when the facade next drains its queue, unless the scene ends first.
    static void RunOnMainThread(std::function<void()> action);

    void RegisterSpecializedEngine(Ref<CoreEngine> engineInstance) { SpecializedEngine = std::move(engineInstance); }

    /// Empty when there is none. Throws InvalidCastException when it is of another class.
    template <class Specialized>
    Ref<Specialized> GetSpecialized() const
    {
        return Value(SpecializedEngine).As<Ref<Specialized>>();
    }

    /// Does nothing: diagnostic values go to the analyzer.
    void SetDebugValue(std::string_view /*debugName*/, std::string_view /*debugValue*/) {}

    [[deprecated("Inject BaseEngine instead")]] std::thread::id MainThreadId() const;

    static void Describe(Type<CoreEngine>& type);

protected:
    /// Starts the analyzer, and logs the version and the build.
    virtual void OnAwake();

    /// This one itself, unless another has been registered.
    Ref<CoreEngine> SpecializedEngine;
};

} // namespace Quor
