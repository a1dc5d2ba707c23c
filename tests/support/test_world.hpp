// A world for one test: its own content and save folders, repeatable random numbers, and its log kept for reading.
#pragma once

#include "engine/engine.hpp"
#include "engine/types/type_registry.hpp"
#include "tests/support/temp_folder.hpp"

#include <mutex>

namespace Testing
{

struct TestWorldOptions
{
    /// Adds to the engine's own types.
    std::function<void(Vessa::TypeRegistry&)> Types;
    /// Lays the test's own files over the game's content, rather than over nothing.
    bool ShippedContent = false;
    /// Changes what else the world is made with; for instance, gives two worlds the same save folder.
    std::function<void(Vessa::WorldOptions&)> Adjust;
};

/// The folders and the log, which must be there before the world and outlast it.
class TestSurroundings
{
public:
    TempFolder Content;
    TempFolder Saves;

    /// The messages of that level so far.
    std::vector<std::string> Logged(Vessa::LogType type) const;

    /// The errors and exceptions so far, which are then forgotten. Any that no test takes fail the test.
    std::vector<std::string> TakeErrors();

protected:
    ~TestSurroundings();
    Vessa::WorldOptions MakeOptions(const TestWorldOptions& options) const;
    void Record(Vessa::Console& console);

private:
    mutable std::mutex mutex;
    std::vector<Vessa::LogLine> lines;
    Vessa::Console::Subscription subscription;
};

/// Set VERDALIS_TEST_LOG to see the log as well.
class TestWorld : public TestSurroundings, public Vessa::World
{
public:
    static constexpr double FrameTime = 1.0 / 60;

    explicit TestWorld(const TestWorldOptions& options = {});

    /// Adds a file to the content, such as "resources/Prefabs/Coin.json".
    void AddFile(std::string_view path, std::string_view text);

    /// Loads a scene whose "Objects" are this JSON array.
    Vessa::Scene& LoadObjects(std::string_view objects, const std::string& sceneName = "Test");

    /// A new root object with a new T on it.
    template <class T>
    Vessa::Ref<T> Spawn(std::string name = "Object")
    {
        return Scenes().CreateObject(std::move(name)).AddComponent<T>();
    }

    /// The first T in the scenes, active or not; throws when there is none.
    template <class T>
    T& The()
    {
        return *Scenes().FindComponent<T>(Vessa::Include::Inactive);
    }

    void RunFrames(int count = 1);
    void RunFor(double seconds);

    /// Steps until the condition holds, for at most that much real time of the world's clock; tells whether it did.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, double seconds = 10);
};

} // namespace Testing
