// Resumes the world's routines when what they wait for has come, in the order in which they were started.
#pragma once

#include "engine/scene/component.hpp"

namespace Vessa
{

class Lifecycle;

struct RoutineRun
{
    RoutineRun(Component& owner, Routine routine, std::string callName);

    bool IsLive() const;

    /// Makes a routine the one that is resumed, until it ends.
    Routine::Handle Enter(const Routine& routine);
    void BeginWait(const Wait& wait);

    Routine Root;
    /// The routine that was started, and each one that the one before it awaits.
    std::vector<Routine::Handle> Stack;
    const Clock& Time;
    Ref<Component> Owner;
    std::uint32_t Epoch;
    /// The method of a delayed call. Such a run outlasts the deactivation of its object.
    std::string CallName;

    bool IsWaiting = false;
    bool IsStopped = false;
    Wait Waiting;
    double DueTime = 0;
    std::int64_t WaitFrame = 0;
};

class RoutineRunner
{
public:
    explicit RoutineRunner(Lifecycle& lifecycle) : lifecycle(lifecycle) {}

    RoutineHandle Start(Component& owner, Routine routine, std::string callName = {});
    void CancelCalls(const Component& owner, std::string_view callName);

    void ResumeDue();
    void ResumeEndOfFrame();

    /// Frees the routines that have ended. Only where none is running, and before their owners are freed.
    void Sweep();

private:
    static bool IsDue(const RoutineRun& run);
    void Resume(RoutineRun& run);

    Lifecycle& lifecycle;
    std::vector<std::shared_ptr<RoutineRun>> runs;
};

} // namespace Vessa
