// A test world with the kernel and the data services.
#pragma once

#include "data/register_types.hpp"
#include "engine/core/thread_pool.hpp"
#include "tests/foundation/promises/promise_probe.hpp"
#include "tests/kernel/kernel_world.hpp"

namespace Testing
{

class DataWorld : public KernelWorld
{
public:
    explicit DataWorld(KernelWorldOptions options = {}) : KernelWorld(WithDataTypes(std::move(options))) {}

    /// How the promise stands once the workers have finished and the main thread has had a frame.
    template <class T>
    std::string Outcome(const Quor::IPromise<T>& promise)
    {
        Threads().WaitUntilIdle();
        RunFrames();
        return StateOf(promise);
    }

private:
    static KernelWorldOptions WithDataTypes(KernelWorldOptions options)
    {
        options.Types = Quor::RegisterDataTypes;
        return options;
    }
};

struct Point
{
    int X = 0;
    int Y = 0;

    bool operator==(const Point&) const = default;

    static void Describe(Vessa::Type<Point>& type) { type.Field("x", &Point::X).Field("y", &Point::Y); }
};

} // namespace Testing
