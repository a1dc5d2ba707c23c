/*
 * Drives the kernel's facade frame by frame: the queue that moves work to the main thread, the
 * smoothed frame rate and the capture of the screen. The tests step the world themselves and
 * compare what happened in which frame. Queue and last image are also read through SharedServices,
 * which has to follow the current kernel.
 */
#include "engine/graphics/bitmap.hpp"
#include "engine/platform/images.hpp"
#include "kernel/diagnostics/analyzer_service.hpp"
#include "kernel/facade/shared_services.hpp"
#include "kernel/facade/vessa_service.hpp"
#include "kernel/startup/engine_statistics.hpp"
#include "tests/kernel/kernel_world.hpp"

#include <gmock/gmock.h>

namespace Quor
{
namespace
{

using testing::ElementsAre;
using testing::HasSubstr;

TEST(FacadeThreads, TheDrainTakesItsOwnFollowUpsButNotThoseOfOtherThreads)
{
    Testing::KernelWorld world;
    const auto queue = world.Get<SharedServices>().Queue.Get();
    std::string ran;
    // The listener marks the end of each frame's drain with a bar.
    world.Kernel()->Vessa()->AddUpdateListener([&] { ran += '|'; });
    queue->RunOnMainThread(
        [&]
        {
            // The main thread waits here for one that queues, which a lock held over the drain would never allow.
            std::jthread([&] { queue->RunOnMainThread([&] { ran += 'o'; }); }).join();
            // Queued during the drain by the main thread itself, this runs in the same frame, but
            // after 's', which was already waiting. The 'o' from the other thread is left for the
            // next frame, hence "sf|o|". The exception does not stop the actions behind it.
            queue->RunOnMainThread([&] { ran += 'f'; });
            throw InvalidOperationException("broken");
        });
    queue->RunOnMainThread(nullptr);
    queue->RunOnMainThread([&] { ran += 's'; });

    world.RunFrames(2);
    EXPECT_EQ(ran, "sf|o|");
    EXPECT_THAT(world.TakeErrors(), ElementsAre(HasSubstr("broken")));
}

TEST(Facade, EveryPromiseSettlesEvenWhenTheSceneEndsFirst)
{
    Testing::KernelWorld world;
    const auto queue = world.Kernel()->Vessa()->Queue();
    std::vector<std::string> outcomes;
    // Turns each promise into one entry, either "done" or the message of its error, so a promise
    // that never settles shows up as a missing entry.
    const auto submit = [&](std::function<void()> action)
    {
        queue->RunOnMainThreadAsPromise(std::move(action))
            .Then([&] { outcomes.emplace_back("done"); },
                  [&](const std::exception_ptr& error) { outcomes.push_back(MessageOf(error)); });
    };

    submit(nullptr);
    submit([] { throw InvalidOperationException("broken"); });
    world.RunFrames();
    submit([] { FAIL() << "ran after its scene"; });
    world.LoadWithKernel();
    // The local variable still refers to the queue of the scene that has ended. Work submitted to
    // it now is rejected just like work that was pending when the scene went away.
    submit([] { FAIL() << "ran on a closed queue"; });
    world.RunFrames();

    EXPECT_THAT(outcomes, ElementsAre("done", "broken", HasSubstr("scene ended"), HasSubstr("scene ended")));
    EXPECT_EQ(world.Get<SharedServices>().Queue.Get(), world.Kernel()->Vessa()->Queue());
}

TEST(Facade, TheFrameRateApproachesTheMeasuredOne)
{
    Testing::KernelWorld world;
    const auto analyzer = world.Kernel()->Analyzer();
    world.RunFrames(10);
    EXPECT_TRUE(analyzer->GetValue("fps").IsEmpty());
    // The first value appears on the eleventh frame and later ones every eleven frames. Each step
    // covers half the remaining distance to 60: 0 to 30, 30 to 45, 45 to 52.5.
    for (const char* expected : {"30.00", "45.00", "52.50"})
    {
        world.RunFrames(analyzer->GetValue("fps").IsEmpty() ? 1 : 11);
        EXPECT_EQ(analyzer->GetValue("fps").ToString(), expected);
    }
    EXPECT_NEAR(EngineStatistics::Current().Framerate, 52.5, 0.001);
}

TEST(Facade, CapturesWhileSomeoneAsksAndKeepsTheLastImage)
{
    Testing::KernelWorld world;
    world.SetScreenSize(64, 32);
    VessaService& facade = *world.Kernel()->Vessa();
    // Counts the frames in which the shared image was replaced, by comparing the pointer before
    // and after each frame.
    const auto imagesIn = [&](int frames)
    {
        int images = 0;
        for (int frame = 0; frame < frames; ++frame)
        {
            const auto before = facade.FrameBufferArray();
            world.RunFrames();
            images += facade.FrameBufferArray() != before ? 1 : 0;
        }
        return images;
    };
    EXPECT_EQ(imagesIn(10), 0);

    facade.StartFrameCapturing();
    world.RunFor(4);
    // The second request, four seconds in, extends the capture. Images still arrive through the 60
    // frames that begin 3.9 seconds later, one every six frames, and have stopped 0.2 seconds
    // after those, so a request lasts about five seconds.
    facade.StartFrameCapturing();
    world.RunFor(3.9);
    EXPECT_EQ(imagesIn(60), 10);
    world.RunFor(0.2);
    EXPECT_EQ(imagesIn(30), 0);
    EXPECT_FALSE(facade.IsCapturingFrameBuffer);

    // The end of capturing does not clear the last image.
    const auto image = world.Get<SharedServices>().FrameBufferArray.Get();
    ASSERT_TRUE(image);
    EXPECT_EQ(Images::Decode(std::string(image->begin(), image->end())).Width(), 64);
}

} // namespace
} // namespace Quor
