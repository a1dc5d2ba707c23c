// A test world with a running kernel, for the tests of the kernel and of every layer above it.
#pragma once

#include "foundation/register_types.hpp"
#include "kernel/injection/dependency_resolver.hpp"
#include "kernel/register_types.hpp"
#include "kernel/startup/base_engine.hpp"
#include "kernel/startup/configuration_overrides.hpp"
#include "kernel/startup/core_engine.hpp"
#include "kernel/startup/core_startup.hpp"
#include "tests/support/test_world.hpp"

#include <nlohmann/json.hpp>

namespace Testing
{

struct KernelWorldOptions
{
    /// Adds to the types of the engine, the foundation and the kernel.
    std::function<void(Vessa::TypeRegistry&)> Types;
    /// Changes the configuration at every start-up. The web server does not listen unless this says so.
    Quor::ConfigurationOverrides::Change Configure;
    /// False leaves the kernel unbuilt until Boot, or until a scene brings its own start-up component.
    bool Boots = true;
    bool ShippedContent = false;
    std::function<void(Vessa::WorldOptions&)> Adjust;
};

class KernelWorld : public TestWorld
{
public:
    explicit KernelWorld(const KernelWorldOptions& options = {}) : TestWorld(WithKernelTypes(options))
    {
        Configure([](Quor::FrameworkConfiguration& configuration) { configuration.WebServer.Listening = false; });
        if (options.Configure)
            Configure(options.Configure);
        if (options.Boots)
            Boot();
    }

    /// Changes the configuration from the next start-up on.
    void Configure(Quor::ConfigurationOverrides::Change change)
    {
        Get<Quor::ConfigurationOverrides>().Add(std::move(change));
    }

    /// Builds the kernel in the active scene, from an object "Core" with the start-up and the engine component.
    void Boot()
    {
        Vessa::SceneObject& core = Scenes().CreateObject("Core");
        core.AddComponent<Quor::CoreStartup>();
        core.AddComponent<Quor::CoreEngine>();
    }

    /// Replaces the scene by one that holds a "Core" object and then this JSON array of objects. Like every scene of
    /// an application it rebuilds the kernel. (LoadObjects would leave the kernel without its scene components.)
    Vessa::Scene& LoadWithKernel(std::string_view objects = "[]", const std::string& sceneName = "Test")
    {
        Vessa::Json all = Vessa::ParseJson(objects);
        all.insert(all.begin(),
                   Vessa::ParseJson(R"({"Name": "Core", "Components": {"CoreStartup": {}, "Quor.CoreEngine": {}}})"));
        return LoadObjects(Vessa::WriteJson(all), sceneName);
    }

    static std::shared_ptr<Quor::BaseEngine> Kernel() { return Quor::BaseEngine::Instance(); }
    static Quor::CoreEngine& Engine() { return *Quor::CoreEngine::Instance(); }

    /// The kernel's shared T: a shared_ptr to a service, or a Ref to a component.
    template <class T>
    static auto Resolve()
    {
        return Kernel()->Resolver()->GetResolved<T>();
    }

private:
    static TestWorldOptions WithKernelTypes(const KernelWorldOptions& options)
    {
        const auto addTypes = [more = options.Types](Vessa::TypeRegistry& types)
        {
            Quor::RegisterFoundationTypes(types);
            Quor::RegisterKernelTypes(types);
            if (more)
                more(types);
        };
        return {.Types = addTypes, .ShippedContent = options.ShippedContent, .Adjust = options.Adjust};
    }
};

} // namespace Testing
