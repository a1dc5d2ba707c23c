// The world's time, in seconds. It moves only when the world is stepped, so a test owns it completely.
#pragma once

#include <cstdint>

namespace Vessa
{

class Clock
{
public:
    static constexpr double FixedStep = 1.0 / 60;

    /// After a stall, time beyond this many fixed steps is skipped rather than caught up with.
    static constexpr int MaxStepsPerFrame = 8;

    /// Sums of frame times fall a little short of what they should add up to; this much counts as reached.
    static constexpr double Tolerance = 1e-6;

    /// Game time: it follows the time scale.
    double Time() const { return time; }

    /// The game time that this frame covers; inside a fixed step, that step's.
    float DeltaTime() const { return static_cast<float>(inFixedStep ? FixedStep : deltaTime); }

    double RealTime() const { return realTime; }
    float RealDeltaTime() const { return static_cast<float>(realDeltaTime); }

    float TimeScale() const { return timeScale; }
    void SetTimeScale(float scale) { timeScale = scale > 0 ? scale : 0; }

    std::int64_t FrameCount() const { return frameCount; }
    std::int64_t FixedStepCount() const { return fixedStepCount; }
    bool InFixedStep() const { return inFixedStep; }

    /// How far game time has moved past the last fixed step, from 0 to 1.
    float StepFraction() const;

    void BeginFrame(double realSeconds);

    /// Starts the next fixed step that this frame owes, if there is one.
    bool NextFixedStep();

private:
    double time = 0;
    double deltaTime = 0;
    double realTime = 0;
    double realDeltaTime = 0;
    double unsteppedTime = 0;
    float timeScale = 1;
    std::int64_t frameCount = 0;
    std::int64_t fixedStepCount = 0;
    bool inFixedStep = false;
};

} // namespace Vessa
