#include "kernel/facade/vessa_service.hpp"

#include "engine/engine.hpp"
#include "engine/graphics/screen_capture.hpp"
#include "foundation/text/text_format.hpp"
#include "kernel/diagnostics/analyzer_service.hpp"
#include "kernel/facade/shared_services.hpp"
#include "kernel/startup/base_engine.hpp"
#include "kernel/startup/core_engine.hpp"
#include "kernel/startup/engine_statistics.hpp"

namespace Quor
{
namespace
{

constexpr int JpegQuality = 90;
constexpr double CapturePeriodSeconds = 0.1;
constexpr float CaptureTimeoutSeconds = 5;

/// The frame rate is measured over more than this many frames, and at least this much real time.
constexpr int FramerateFrames = 10;
constexpr double FramerateSeconds = 0.1;

} // namespace

// A facade on an object that was never active gets no teardown hook.
VessaService::~VessaService()
{
    queue->Close();
}

void VessaService::Initialize()
{
    auto& shared = GetWorld().Get<SharedServices>();
    shared.Queue.Set(queue);
    shared.FrameBufferArray.Set(frameBufferArray);
}

void VessaService::OnTeardown()
{
    auto& shared = GetWorld().Get<SharedServices>();
    shared.Queue.Withdraw(queue);
    shared.FrameBufferArray.Withdraw(frameBufferArray);
    queue->Close();
}

void VessaService::AddUpdateListener(std::function<void()> update)
{
    if (update)
        updateListeners.push_back(std::move(update));
}

void VessaService::RunOnMainThread(std::function<void()> action, MainThreadQueue::DropHandler onDropped)
{
    queue->RunOnMainThread(std::move(action), std::move(onDropped));
}

IPromise<> VessaService::RunOnMainThreadAsPromise(std::function<void()> action)
{
    return queue->RunOnMainThreadAsPromise(std::move(action));
}

void VessaService::OnTick()
{
    Time = static_cast<float>(GetClock().Time());

    const auto kernel = BaseEngine::Instance();
    if (const auto analyzer = kernel->Analyzer(); analyzer && kernel->Configuration()->Analyzer.Enabled)
    {
        analyzer->SetLogTime(CoreEngine::Instance() ? Time : 0);
        CalculateFramerate(*analyzer);
    }

    queue->Drain();
    for (std::size_t index = 0, count = updateListeners.size(); index < count; ++index)
        updateListeners[index]();
    StopCapturingWhenUnwatched();
}

void VessaService::CalculateFramerate(AnalyzerService& analyzer)
{
    const double now = GetClock().RealTime();
    if (++frames <= FramerateFrames || now - lastUpdate < FramerateSeconds)
        return;

    lastFps = (lastFps + static_cast<float>(frames / (now - lastUpdate))) / 2;
    lastUpdate = now;
    frames = 0;
    EngineStatistics::Current().Framerate = lastFps;
    analyzer.SetValue("fps", TextFormat::Number(lastFps, "0.00"));
}

void VessaService::StartFrameCapturing()
{
    lastFrameRequest = Time;
    if (IsCapturingFrameBuffer && capturingRoutine.IsRunning())
        return;
    capturingRoutine.Stop();
    IsCapturingFrameBuffer = true;
    capturingRoutine = StartRoutine(CaptureScreenshot());
}

void VessaService::StopCapturingWhenUnwatched()
{
    if (!IsCapturingFrameBuffer || Time - lastFrameRequest <= CaptureTimeoutSeconds)
        return;
    IsCapturingFrameBuffer = false;
    std::exchange(capturingRoutine, {}).Stop();
}

Routine VessaService::CaptureScreenshot()
{
    while (IsCapturingFrameBuffer)
    {
        co_await EndOfFrame();
        SetFrameBufferArray(std::make_shared<const std::vector<std::uint8_t>>(FetchScreenShot()));
        co_await Seconds(CapturePeriodSeconds);
    }
}

std::vector<std::uint8_t> VessaService::FetchScreenShot() const
{
    return ScreenCapture::TakeJpeg(GetWorld(), JpegQuality);
}

void VessaService::SetFrameBufferArray(Frame frame)
{
    frameBufferArray = std::move(frame);
    if (auto& shared = GetWorld().Get<SharedServices>(); shared.Queue.Get() == queue)
        shared.FrameBufferArray.Set(frameBufferArray);
}

} // namespace Quor
