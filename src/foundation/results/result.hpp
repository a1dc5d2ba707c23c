// The outcome of an operation that can fail without throwing: `Result<>`, or `Result<T>` with a value.
#pragma once

#include "foundation/quor.hpp"

#include <concepts>
#include <exception>
#include <string>
#include <utility>

namespace Quor
{

enum class ResultStatus
{
    EXCEPTION = -2,
    ERROR = -1,
    OK = 0,
    WARNING = 1,
    DISABLED = 10,
    INVALID_PRECOND = -3,
    NOT_FOUND = 60,
    NOT_VALIDATED = 61,
    EMPTY = 122,
    ALREADY_EXISTS = 123,
};

void Describe(Type<ResultStatus>& type);

/// What results with and without a value have in common.
struct ResultBase
{
    ResultStatus Status;
    std::string Message;
    /// The name of the status that it was made with; it does not follow later changes.
    std::string StatusText;

    ResultBase() : ResultBase(ResultStatus::OK) {}
    explicit ResultBase(ResultStatus status) : ResultBase(status, {}) {}
    ResultBase(ResultStatus status, std::string message);
    explicit ResultBase(const std::exception_ptr& exception);
    explicit ResultBase(const std::exception& exception);

    bool IsOk() const { return Status == ResultStatus::OK; }

    static void Describe(Type<ResultBase>& type);
};

template <class T = void>
struct Result : ResultBase
{
    T Data{};

    Result() = default;
    explicit Result(ResultStatus status) : ResultBase(status) {}
    Result(ResultStatus status, std::string message) : ResultBase(status, std::move(message)) {}
    explicit Result(const std::exception_ptr& exception) : ResultBase(exception) {}
    template <std::derived_from<std::exception> Error>
    explicit Result(const Error& exception) : ResultBase(exception)
    {
    }

    explicit Result(T data) : Data(std::move(data)) {}
    Result(ResultStatus status, std::string message, T data)
        : ResultBase(status, std::move(message)), Data(std::move(data))
    {
    }

    /// The flag changes nothing: no result logs. It is a template so that a text literal is never taken for it.
    template <std::same_as<bool> Flag>
    Result(ResultStatus status, std::string message, Flag /*log*/) : ResultBase(status, std::move(message))
    {
    }

    /// T's default unless the result is OK, even if there is data.
    T DataOrDefault() const { return IsOk() ? Data : T{}; }

    static void Describe(Type<Result>& type) { type.template Base<ResultBase>().Field("Data", &Result::Data); }
};

template <>
struct Result<void> : ResultBase
{
    using ResultBase::ResultBase;
};

} // namespace Quor
