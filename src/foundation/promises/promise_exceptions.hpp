// The failures that promises themselves give rise to.
#pragma once

#include "engine/core/exceptions.hpp"
#include "foundation/quor.hpp"

#include <utility>

namespace Quor
{
namespace Exceptions
{

struct PromiseException : Exception
{
    explicit PromiseException(const std::string& message = "A promise has failed", std::exception_ptr inner = nullptr)
        : Exception(message), InnerException(std::move(inner))
    {
    }

    std::exception_ptr InnerException;
};

/// A promise that is no longer pending was settled, or was asked to report progress.
struct PromiseStateException : PromiseException
{
    using PromiseException::PromiseException;
};

} // namespace Exceptions

/// What was waited for will not come, because the wait was called off.
struct PromiseCancelledException : Exception
{
    explicit PromiseCancelledException(const std::string& message = "The promise was cancelled") : Exception(message) {}
};

} // namespace Quor
