// Everything that one run of the application consists of. The executable steps it from the real clock; a test makes
// one, steps it by hand and throws it away.
#pragma once

#include "engine/core/clock.hpp"
#include "engine/core/console.hpp"
#include "engine/core/event.hpp"
#include "engine/core/random.hpp"
#include "engine/scene/scene_manager.hpp"

#include <optional>

namespace Vessa
{

class Lifecycle;
class Resources;
class RoutineRunner;
class ThreadPool;

enum class PlatformKind
{
    Desktop,
    Android,
    WebBrowser,
    Editor,
};

struct WorldOptions
{
    /// Folders that hold "scenes", "resources" and "data". A file is taken from the first one that has it.
    std::vector<std::string> ContentFolders;
    /// Where the application may write. Empty keeps the preferences in memory.
    std::string SaveFolder;
    PlatformKind Platform = PlatformKind::Desktop;
    /// False while a tool has the scenes open for editing.
    bool IsPlaying = true;
    bool PrintsLog = true;
    /// Makes the world's random numbers the same in every run.
    std::optional<std::uint64_t> RandomSeed;
    /// In pixels, until a window says otherwise.
    int ScreenWidth = 1280;
    int ScreenHeight = 720;
};

/// The moments of a frame at which the engine's other parts do their work, in the order in which they come.
enum class FramePhase
{
    Input,
    /// After the fixed ticks of each fixed step.
    Contacts,
    /// After the ticks and the routines.
    Animation,
    /// After the late ticks.
    Layout,
    Drawing,
    /// After destruction and the change of scene; also once more when the application quits.
    Commit,
};

class World
{
public:
    World(WorldOptions options, TypeRegistry types);
    /// Quits first, if that has not happened.
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    /// The world that was made or stepped last. Throws InvalidOperationException when there is none.
    static World& Current();
    static World* TryCurrent();

    /// One frame: input, first-frame hooks, fixed steps with contacts, ticks, routines, animation, late ticks, layout,
    /// drawing, end-of-frame routines, destruction, change of scene, commit.
    void Step(double realSeconds);

    /// Runs the quit hooks, tears every scene down and waits for the thread pool. Steps do nothing afterwards.
    void Quit();
    bool IsQuitting() const { return quitting; }

    const WorldOptions& Options() const { return options; }
    bool IsPlaying() const { return options.IsPlaying; }
    Vector2 ScreenSize() const;
    void SetScreenSize(int width, int height);

    // These five may be used from any thread.
    bool IsMainThread() const;
    const TypeRegistry& Types() const;
    Console& GetConsole() { return console; }
    Resources& GetResources() const;
    ThreadPool& Threads() const;

    Clock& GetClock() { return clock; }
    Random& GetRandom() { return random; }
    SceneManager& Scenes() const;
    Event<>& Phase(FramePhase phase) { return phases.at(static_cast<std::size_t>(phase)); }

    /// The application's one instance of T, made at the first call from `World&` or from nothing. Any thread may ask.
    /// They are destroyed after the scenes and the thread pool, the newest first.
    template <class T>
    T& Get()
    {
        return *static_cast<T*>(Single(typeid(T), MakeSingle<T>).get());
    }

    /// The same, for a holder that may outlast Reset.
    template <class T>
    std::shared_ptr<T> GetShared()
    {
        return std::static_pointer_cast<T>(Single(typeid(T), MakeSingle<T>));
    }

    /// Null when it has not been made.
    template <class T>
    T* Find()
    {
        return static_cast<T*>(Single(typeid(T), nullptr).get());
    }

    /// Forgets the instance, so that the next Get makes a new one.
    template <class T>
    void Reset()
    {
        ResetSingle(typeid(T));
    }

    /// For the scene's own classes.
    Lifecycle& GetLifecycle() const;
    RoutineRunner& Routines() const;

private:
    struct Parts;
    using Factory = std::shared_ptr<void> (*)(World&);

    template <class T>
    static std::shared_ptr<void> MakeSingle([[maybe_unused]] World& world)
    {
        if constexpr (std::is_constructible_v<T, World&> && !std::is_aggregate_v<T>)
            return std::make_shared<T>(world);
        else
            return std::make_shared<T>();
    }

    std::shared_ptr<void> Single(const std::type_info& type, Factory make);
    void ResetSingle(const std::type_info& type);
    void MakeCurrent();

    WorldOptions options;
    Console console;
    Clock clock;
    Random random;
    std::array<Event<>, 6> phases;
    std::unique_ptr<Parts> parts;
    std::atomic<bool> quitting = false;
};

} // namespace Vessa
