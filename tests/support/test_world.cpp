/*
 * Builds a world on two temporary folders and moves it on in frames of fixed length.
 * TestSurroundings is the first base class, so the folders and the log store are constructed
 * before the World and destroyed after it. A subscription copies the console's lines into the
 * store under a mutex, and errors still there at the end become test failures.
 */
#include "tests/support/test_world.hpp"

#include "engine/register_types.hpp"
#include "engine/storage/files.hpp"
#include "engine/storage/resources.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

using namespace Vessa;

namespace Testing
{
namespace
{

TypeRegistry MakeTypes(const TestWorldOptions& options)
{
    TypeRegistry types;
    RegisterTypes(types);
    if (options.Types)
        options.Types(types);
    return types;
}

bool IsError(const LogLine& line)
{
    // Defined by what is harmless, so any level other than these two counts as an error.
    return line.Type != LogType::Log && line.Type != LogType::Warning;
}

} // namespace

TestSurroundings::~TestSurroundings()
{
    for (const std::string& error : TakeErrors())
        ADD_FAILURE() << "An error was logged that the test did not expect: " << error;
}

WorldOptions TestSurroundings::MakeOptions(const TestWorldOptions& options) const
{
    WorldOptions world{.ContentFolders = {Content.Path()},
                       .SaveFolder = Saves.Path(),
                       .PrintsLog = std::getenv("VERDALIS_TEST_LOG") != nullptr,
                       .RandomSeed = 1};
    if (options.ShippedContent)
        world.ContentFolders.push_back(Files::ExecutableFolder() + "/content");
    // Runs last, so it can replace whatever was set above.
    if (options.Adjust)
        options.Adjust(world);
    return world;
}

void TestSurroundings::Record(Console& console)
{
    subscription = console.Subscribe(
        [this](const LogLine& line)
        {
            const std::scoped_lock lock(mutex);
            lines.push_back(line);
        });
}

std::vector<std::string> TestSurroundings::Logged(LogType type) const
{
    const std::scoped_lock lock(mutex);
    std::vector<std::string> messages;
    for (const LogLine& line : lines)
    {
        if (line.Type == type)
            messages.push_back(line.Message);
    }
    return messages;
}

std::vector<std::string> TestSurroundings::TakeErrors()
{
    const std::scoped_lock lock(mutex);
    std::vector<std::string> messages;
    for (const LogLine& line : lines)
    {
        if (IsError(line))
            messages.push_back(line.Message);
    }
    // Done under the same lock as the copying, so no error can slip in between and be lost. Plain
    // lines and warnings stay for Logged.
    std::erase_if(lines, IsError);
    return messages;
}

TestWorld::TestWorld(const TestWorldOptions& options) : World(MakeOptions(options), MakeTypes(options))
{
    Record(GetConsole());
}

void TestWorld::AddFile(std::string_view path, std::string_view text)
{
    Content.Write(path, text);
    // Resources are refreshed so that a file added to a running world is known at once; other
    // files, such as scenes, are only written.
    if (path.starts_with("resources/"))
        GetResources().Refresh();
}

Scene& TestWorld::LoadObjects(std::string_view objects, const std::string& sceneName)
{
    AddFile("scenes/" + sceneName + ".json", "{\"Objects\": " + std::string(objects) + "}");
    return Scenes().LoadNow(sceneName);
}

void TestWorld::RunFrames(int count)
{
    for (int frame = 0; frame < count; ++frame)
        Step(FrameTime);
}

void TestWorld::RunFor(double seconds)
{
    // Rounds to whole frames: 0.5 seconds are 30 frames, 0.01 become one, and 0.005 become none.
    RunFrames(static_cast<int>(std::lround(seconds / FrameTime)));
}

bool TestWorld::RunUntil(const std::function<bool()>& condition, double seconds)
{
    // The condition is checked before the first frame and again after the last. Ten seconds allow
    // 600 frames, and zero seconds still check once without a step.
    for (auto frames = std::lround(seconds / FrameTime); !condition(); --frames)
    {
        if (frames <= 0)
            return false;
        RunFrames();
    }
    return true;
}

} // namespace Testing
