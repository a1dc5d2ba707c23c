// The kernel's one per-frame component: it records the frame's time and the frame rate, runs what other threads have
// queued, calls its update listeners and captures the screen while someone watches. Like every component it belongs to
// the main thread; other threads hold its Queue(), or find it through SharedServices.
#pragma once

#include "engine/scene/world.hpp"
#include "kernel/facade/main_thread_queue.hpp"

namespace Quor
{

class AnalyzerService;

class VessaService : public Component
{
public:
    using Frame = std::shared_ptr<const std::vector<std::uint8_t>>;

    /// Seconds of game time at the start of the latest frame.
    float Time = 0;
    bool IsCapturingFrameBuffer = false;

    ~VessaService() override;

    /// Makes it the facade that SharedServices leads to.
    void Initialize();

    /// Listeners run after the queue, in the order added. One that throws ends that frame's update.
    void AddUpdateListener(std::function<void()> update);

    const std::shared_ptr<MainThreadQueue>& Queue() const { return queue; }
    void RunOnMainThread(std::function<void()> action, MainThreadQueue::DropHandler onDropped = {});
    IPromise<> RunOnMainThreadAsPromise(std::function<void()> action);

    /// Keeps the capture running for five more seconds of game time.
    void StartFrameCapturing();
    Routine CaptureScreenshot();

    /// The screen as a JPEG image, at the size it has now.
    std::vector<std::uint8_t> FetchScreenShot() const;

    /// The latest captured image; null before the first.
    const Frame& FrameBufferArray() const { return frameBufferArray; }
    void SetFrameBufferArray(Frame frame);

    template <class T>
    Ref<T> Instantiate(const T& original) const
    {
        return GetWorld().Scenes().Instantiate(original);
    }

    void OnTick() override;
    void OnTeardown() override;

private:
    void CalculateFramerate(AnalyzerService& analyzer);
    void StopCapturingWhenUnwatched();

    std::shared_ptr<MainThreadQueue> queue = std::make_shared<MainThreadQueue>();
    /// A deque, so that a listener may add another.
    std::deque<std::function<void()>> updateListeners;
    Frame frameBufferArray;
    RoutineHandle capturingRoutine;
    float lastFrameRequest = 0;
    double lastUpdate = 0;
    int frames = 0;
    float lastFps = 0;
};

} // namespace Quor
