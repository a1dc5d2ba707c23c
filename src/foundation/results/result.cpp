/*
 * Describes the statuses and the result base to the type system, and builds results. Both
 * exception constructors delegate to the first one with the status EXCEPTION, so the fields are
 * filled in one place.
 */
#include "foundation/results/result.hpp"

#include "engine/core/exceptions.hpp"
#include "engine/types/type.hpp"

namespace Quor
{

void Describe(Type<ResultStatus>& type)
{
    using enum ResultStatus;
    // Each name repeats its enumerator's spelling, and a new status needs its own entry here.
    type.Enumerator("EXCEPTION", EXCEPTION)
        .Enumerator("ERROR", ERROR)
        .Enumerator("OK", OK)
        .Enumerator("WARNING", WARNING)
        .Enumerator("DISABLED", DISABLED)
        .Enumerator("INVALID_PRECOND", INVALID_PRECOND)
        .Enumerator("NOT_FOUND", NOT_FOUND)
        .Enumerator("NOT_VALIDATED", NOT_VALIDATED)
        .Enumerator("EMPTY", EMPTY)
        .Enumerator("ALREADY_EXISTS", ALREADY_EXISTS);
}

// StatusText is worked out once, from the status given here, and does not follow a later change of
// Status.
ResultBase::ResultBase(ResultStatus status, std::string message)
    : Status(status), Message(std::move(message)), StatusText(Value(status).ToString())
{
}

ResultBase::ResultBase(const std::exception_ptr& exception) : ResultBase(ResultStatus::EXCEPTION, MessageOf(exception))
{
}

ResultBase::ResultBase(const std::exception& exception) : ResultBase(ResultStatus::EXCEPTION, exception.what()) {}

void ResultBase::Describe(Type<ResultBase>& type)
{
    type.Field("Status", &ResultBase::Status)
        .Field("Message", &ResultBase::Message)
        .Field("StatusText", &ResultBase::StatusText);
}

} // namespace Quor
