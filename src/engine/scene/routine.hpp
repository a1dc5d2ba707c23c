// A routine is a coroutine that a component runs across frames:
//
//     Routine Door::OpenAfter(float delay)
//     {
//         co_await Seconds(delay);
//         co_await Slide();
//     }
//
// Pass arguments by value: a reference, and the captures of a coroutine lambda, are gone after the first wait.
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace Vessa
{

struct RoutineRun;

/// What a routine waits for.
struct Wait
{
    enum class Kind
    {
        GameTime,
        RealTime,
        EndOfFrame,
        Condition,
    };

    Kind For = Kind::GameTime;
    double Duration = 0;
    std::function<bool()> Condition;
};

/// Timed waits last at least until the next frame.
Wait Seconds(double seconds);
Wait RealSeconds(double seconds);
Wait NextFrame();

/// Until the frame has been drawn.
Wait EndOfFrame();

/// Asks at once, and then once a frame. Give a lambda that captures more than pointers and numbers a name first:
/// g++ 12 destroys such a temporary twice when it stands inside a co_await expression.
Wait Until(std::function<bool()> condition);

/// A routine that has been started; empty when none was.
class RoutineHandle
{
public:
    RoutineHandle() = default;
    explicit RoutineHandle(const std::shared_ptr<RoutineRun>& run) : run(run), started(true) {}

    explicit operator bool() const { return started; }
    bool IsRunning() const;

    /// It goes no further than its next wait. A routine may stop itself.
    void Stop() const;

private:
    std::weak_ptr<RoutineRun> run;
    bool started = false;
};

class [[nodiscard]] Routine
{
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct Awaiter
    {
        bool IsReady = false;
        Handle Inner;

        bool await_ready() const { return IsReady; }
        void await_suspend(std::coroutine_handle<>) const {}
        void await_resume() const;
    };

    struct promise_type
    {
        RoutineRun* Run = nullptr;
        std::exception_ptr Failure;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { Failure = std::current_exception(); }

        Awaiter await_transform(const Wait& wait);

        /// Runs the other routine as a part of this one; its exception comes out of the co_await.
        Awaiter await_transform(const Routine& inner);
    };

    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, nullptr)) {}
    Routine& operator=(Routine&& other) noexcept
    {
        std::swap(handle, other.handle);
        return *this;
    }
    ~Routine()
    {
        if (handle)
            handle.destroy();
    }

private:
    friend struct RoutineRun;

    explicit Routine(Handle handle) : handle(handle) {}

    Handle handle;
};

} // namespace Vessa
