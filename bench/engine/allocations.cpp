#include "bench/engine/allocations.hpp"

#include <cstdlib>
#include <new>

namespace
{

thread_local std::int64_t allocations = 0;

} // namespace

std::int64_t Testing::AllocationCount()
{
    return allocations;
}

// Not inlined, so that the compiler sees the pair as a pair.
[[gnu::noinline]] void* operator new(std::size_t size)
{
    ++allocations;
    if (void* memory = std::malloc(size))
        return memory;
    throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* memory) noexcept
{
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept
{
    operator delete(memory);
}
