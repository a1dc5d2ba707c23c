// Promises that resolve when a condition on the passing time comes true. Its owner updates it once a frame.
#pragma once

#include "foundation/promises/promise.hpp"

namespace Quor
{

/// The seconds and updates since a wait began, and the seconds that the last update added.
struct TimeData
{
    float elapsedTime = 0;
    float deltaTime = 0;
    int elapsedUpdates = 0;
};

class IPromiseTimer
{
public:
    using Predicate = std::function<bool(const TimeData&)>;

    virtual ~IPromiseTimer() = default;

    virtual IPromise<> WaitFor(float seconds) = 0;

    /// An exception from the predicate rejects the promise.
    virtual IPromise<> WaitUntil(Predicate predicate) = 0;
    virtual IPromise<> WaitWhile(Predicate predicate) = 0;

    virtual void Update(float deltaTime) = 0;

    /// Rejects a waiting promise with PromiseCancelledException; false when it is not one of this timer's.
    virtual bool Cancel(const IPromise<>& promise) = 0;
};

/// Predicates and callbacks may start and cancel waits, and destroy the timer. A wait that starts during an update is
/// first tested by the next one.
class PromiseTimer final : public IPromiseTimer
{
public:
    IPromise<> WaitFor(float seconds) override;
    IPromise<> WaitUntil(Predicate predicate) override;
    IPromise<> WaitWhile(Predicate predicate) override;
    void Update(float deltaTime) override;
    bool Cancel(const IPromise<>& promise) override;

private:
    struct PredicateWait;

    // A double, so that short waits stay exact after hours of play.
    double curTime = 0;
    std::int64_t curFrame = 0;
    std::vector<std::shared_ptr<PredicateWait>> waiting;
};

} // namespace Quor
