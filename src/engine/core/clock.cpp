#include "engine/core/clock.hpp"

#include <algorithm>

namespace Vessa
{

float Clock::StepFraction() const
{
    return static_cast<float>(std::clamp(unsteppedTime / FixedStep, 0.0, 1.0));
}

void Clock::BeginFrame(double realSeconds)
{
    ++frameCount;
    realDeltaTime = realSeconds > 0 ? realSeconds : 0;
    realTime += realDeltaTime;
    deltaTime = realDeltaTime * timeScale;
    time += deltaTime;
    unsteppedTime = std::min(unsteppedTime + deltaTime, MaxStepsPerFrame * FixedStep);
}

bool Clock::NextFixedStep()
{
    inFixedStep = unsteppedTime >= FixedStep - Tolerance;
    if (inFixedStep)
    {
        unsteppedTime -= FixedStep;
        ++fixedStepCount;
    }
    return inFixedStep;
}

} // namespace Vessa
