/*
 * Runs each scene load as a routine that polls it once a frame and settles a promise with the
 * outcome.
 */
#include "ui/flow/flow_scene_manager.hpp"

#include "engine/scene/world.hpp"
#include "kernel/components/core_base_behaviour.hpp"

namespace Quor
{
namespace
{

// The name is taken by value, since the routine can go on for frames after the caller's string is
// gone.
Routine Load(SceneManager& scenes, std::string sceneName, IPendingPromise<> loaded)
{
    std::shared_ptr<const SceneLoad> load;
    // An exception thrown on starting the load becomes a rejection, just like a failure reported
    // at its end.
    try
    {
        load = scenes.LoadAsync(sceneName, LoadMode::Single);
    }
    catch (...)
    {
        loaded.Reject(std::current_exception());
        co_return;
    }

    while (!load->IsDone)
    {
        loaded.ReportProgress(load->Progress);
        co_await NextFrame();
    }
    if (load->Failure)
        loaded.Reject(load->Failure);
    else
        loaded.Resolve();
}

} // namespace

IPromise<> FlowSceneManager::LoadScene(const std::string& sceneName)
{
    const Promise<> loaded;
    CoreBaseBehaviour& runner = Proxy();
    runner.StartRoutine(Load(runner.GetWorld().Scenes(), sceneName, loaded));
    return loaded;
}

CoreBaseBehaviour& FlowSceneManager::Proxy()
{
    if (!proxy)
    {
        SceneObject& object = World::Current().Scenes().CreateObject("FlowSceneProxy");
        proxy = object.AddComponent<CoreBaseBehaviour>();
        // The load replaces the scenes; without this it would take away the object whose routine
        // is waiting for it.
        CoreBaseBehaviour::DontDestroyOnLoad(object);
    }
    return *proxy;
}

} // namespace Quor
