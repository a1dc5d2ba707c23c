/*
 * Runs the frame and owns the engine's parts behind it. Step takes scenes, hooks and routines
 * through one fixed order, and Quit stops the threads and tears the scenes down once. The
 * application's single instances are made on request under a lock, kept in order of completion and
 * destroyed newest first. A list of live worlds, shared by the whole process, decides which one is
 * current.
 */
#include "engine/scene/world.hpp"

#include "engine/core/exceptions.hpp"
#include "engine/core/thread_pool.hpp"
#include "engine/scene/lifecycle.hpp"
#include "engine/scene/routine_runner.hpp"
#include "engine/storage/resources.hpp"
#include "engine/types/type_registry.hpp"

#include <algorithm>
#include <mutex>
#include <thread>

namespace Vessa
{
namespace
{

/// Every live world, the current one last. An application has one; a test may have several.
std::vector<World*> liveWorlds;
std::mutex liveWorldsMutex;
std::atomic<World*> currentWorld = nullptr;

} // namespace

struct World::Parts
{
    struct Single
    {
        const std::type_info* Type;
        // Made as a shared pointer to the real type, so it still destroys the instance properly as
        // void.
        std::shared_ptr<void> Instance;
    };

    // The world is handed on while its own `parts` is still null, so these constructors must not
    // call accessors such as Types() on it. Hooks is declared before Routines, which needs it.
    Parts(World& world, TypeRegistry types) : Types(std::move(types)), Content(world), Routines(Hooks), Scenes(world) {}

    /// By address: comparing the type_infos themselves compares their names.
    auto FindSingle(const std::type_info& type) { return std::ranges::find(Singles, &type, &Single::Type); }

    // Whichever thread constructs the world counts as its main thread.
    const std::thread::id MainThread = std::this_thread::get_id();
    TypeRegistry Types;
    Resources Content;
    Lifecycle Hooks;
    RoutineRunner Routines;
    SceneManager Scenes;
    ThreadPool Threads;

    // Recursive, because one instance may ask for another while it is made.
    std::recursive_mutex SinglesMutex;
    std::vector<Single> Singles;
};

World::World(WorldOptions worldOptions, TypeRegistry types)
    : options(std::move(worldOptions)),
      console(options.PrintsLog),
      random(options.RandomSeed ? Random(*options.RandomSeed) : Random()),
      parts(std::make_unique<Parts>(*this, std::move(types)))
{
    MakeCurrent();
}

// NOLINTNEXTLINE(bugprone-exception-escape): a world destroyed from inside its own frame had better end the program.
World::~World()
{
    // Also makes this world current if it had quit before, so that destructors of the instances
    // below find it through Current().
    Quit();
    while (!parts->Singles.empty())
        ResetSingle(*parts->Singles.back().Type);

    const std::scoped_lock lock(liveWorldsMutex);
    std::erase(liveWorlds, this);
    // The world that was current before takes over again.
    currentWorld = liveWorlds.empty() ? nullptr : liveWorlds.back();
}

void World::MakeCurrent()
{
    // Spares the usual Step the lock. Otherwise the world moves to the end: with A and B live,
    // stepping A turns the list into B, A.
    if (currentWorld == this)
        return;
    console.MakeCurrent();
    const std::scoped_lock lock(liveWorldsMutex);
    std::erase(liveWorlds, this);
    currentWorld = liveWorlds.emplace_back(this);
}

World* World::TryCurrent()
{
    return currentWorld;
}

World& World::Current()
{
    if (World* world = TryCurrent())
        return *world;
    throw InvalidOperationException("There is no world");
}

void World::Step(double realSeconds)
{
    Lifecycle& hooks = parts->Hooks;
    if (hooks.IsBusy())
        throw InvalidOperationException("The world cannot be stepped from inside a frame or a hook");
    if (quitting)
        return;
    MakeCurrent();
    // Held until the frame ends, so that a Step or Quit from inside it meets the busy check.
    const Lifecycle::Busy busy(hooks);

    clock.BeginFrame(realSeconds);
    Phase(FramePhase::Input).Raise();
    hooks.RunBegins();
    // Runs no times, once or several times a frame. What a step makes begins before the next step
    // or the frame's ticks.
    while (clock.NextFixedStep())
    {
        hooks.RunTicks(Tick::Fixed);
        Phase(FramePhase::Contacts).Raise();
        hooks.RunBegins();
    }
    hooks.RunTicks(Tick::Frame);
    parts->Routines.ResumeDue();
    Phase(FramePhase::Animation).Raise();
    // What this frame has made begins now, so that it is never drawn half set up.
    hooks.RunBegins();
    hooks.RunTicks(Tick::Late);
    Phase(FramePhase::Layout).Raise();
    Phase(FramePhase::Drawing).Raise();
    parts->Routines.ResumeEndOfFrame();

    // Keep this order: routines are swept between destroying and freeing, loads advance after the
    // old objects are gone, and Commit comes last.
    hooks.DestroyDoomed();
    parts->Routines.Sweep();
    hooks.FreeDestroyed();
    parts->Scenes.AdvanceLoads();
    Phase(FramePhase::Commit).Raise();
}

void World::Quit()
{
    if (parts->Hooks.IsBusy())
        throw InvalidOperationException("The world cannot quit from inside a frame or a hook");
    MakeCurrent();
    // Set before the teardown, so IsQuitting is already true while scenes go; a second call ends
    // here.
    if (quitting.exchange(true))
        return;
    // Workers are asked to stop first and waited for only after the teardown, so both can wind
    // down together.
    parts->Threads.RequestStop();
    parts->Scenes.TearDown();
    parts->Threads.Join();
    Phase(FramePhase::Commit).Raise();
}

Vector2 World::ScreenSize() const
{
    return {static_cast<float>(options.ScreenWidth), static_cast<float>(options.ScreenHeight)};
}

void World::SetScreenSize(int width, int height)
{
    // A size of 0, as a minimised window may report, becomes 1, so dividing by it stays possible.
    options.ScreenWidth = std::max(width, 1);
    options.ScreenHeight = std::max(height, 1);
}

bool World::IsMainThread() const
{
    return std::this_thread::get_id() == parts->MainThread;
}

const TypeRegistry& World::Types() const
{
    return parts->Types;
}

Resources& World::GetResources() const
{
    return parts->Content;
}

ThreadPool& World::Threads() const
{
    return parts->Threads;
}

SceneManager& World::Scenes() const
{
    return parts->Scenes;
}

Lifecycle& World::GetLifecycle() const
{
    return parts->Hooks;
}

RoutineRunner& World::Routines() const
{
    return parts->Routines;
}

std::shared_ptr<void> World::Single(const std::type_info& type, Factory make)
{
    // Held while the instance is made, so that threads asking together get the same one.
    const std::scoped_lock lock(parts->SinglesMutex);
    if (const auto found = parts->FindSingle(type); found != parts->Singles.end())
        return found->Instance;
    if (!make)
        return nullptr;
    std::shared_ptr<void> instance = make(*this);
    // Added only once made. If A asks for B in its constructor, B is listed first, so the world
    // destroys A while B still exists.
    parts->Singles.push_back({&type, instance});
    return instance;
}

void World::ResetSingle(const std::type_info& type)
{
    // Declared before the lock, so that it is destroyed outside it.
    std::shared_ptr<void> instance;
    const std::scoped_lock lock(parts->SinglesMutex);
    if (const auto found = parts->FindSingle(type); found != parts->Singles.end())
    {
        instance = std::move(found->Instance);
        parts->Singles.erase(found);
    }
}

} // namespace Vessa
