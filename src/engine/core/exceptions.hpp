// The kinds of failure that every layer throws, and ways to read an exception in hand.
#pragma once

#include <exception>
#include <stdexcept>
#include <string>

namespace Vessa
{

struct Exception : std::runtime_error
{
    using runtime_error::runtime_error;
};

struct ArgumentException : Exception
{
    using Exception::Exception;
};

struct ArgumentOutOfRangeException : ArgumentException
{
    using ArgumentException::ArgumentException;
};

struct InvalidOperationException : Exception
{
    using Exception::Exception;
};

struct InvalidCastException : Exception
{
    using Exception::Exception;
};

struct NullReferenceException : Exception
{
    using Exception::Exception;
};

struct KeyNotFoundException : Exception
{
    using Exception::Exception;
};

/// A text is not what its reader expects.
struct FormatException : Exception
{
    using Exception::Exception;
};

struct IOException : Exception
{
    using Exception::Exception;
};

/// A scene, template or asset cannot be loaded. The message names the file.
struct ContentException : Exception
{
    using Exception::Exception;
};

/// The exception's own message; empty for no exception.
std::string MessageOf(const std::exception_ptr& exception);

/// The name of the exception's class, with its namespace; empty for no exception.
std::string TypeNameOf(const std::exception_ptr& exception);

/// "Class: message", as the console shows an exception.
std::string ToString(const std::exception_ptr& exception);

} // namespace Vessa
