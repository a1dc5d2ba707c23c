/*
 * Hands each libFuzzer input to Try as a view of its bytes, and aborts on a broken promise, which
 * libFuzzer records as a crash.
 */
#include "fuzz/target.hpp"

#include <fmt/core.h>

#include <cstdint>
#include <cstdlib>

void Fuzzing::Require(bool holds, std::string_view promise)
{
    if (holds)
        return;
    fmt::print(stderr, "Broken promise: {}\n", promise);
    std::abort();
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Fuzzing::Try({reinterpret_cast<const char*>(data), size});
    return 0;
}
