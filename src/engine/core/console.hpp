// The log. Any thread may write a line; each is printed, and handed to the listeners on the writer's thread.
#pragma once

#include "engine/core/type_fwd.hpp"

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

namespace Vessa
{

enum class LogType
{
    Error = 0,
    Assert = 1,
    Warning = 2,
    Log = 3,
    Exception = 4,
};

void Describe(Type<LogType>& type);

struct LogLine
{
    LogType Type = LogType::Log;
    std::string Message;
    std::string StackTrace;
};

class Console
{
    struct State;
    struct Listener;

public:
    /// Keeps a listener attached. Once it is gone the listener is not running on another thread, and never runs again.
    using Subscription = std::shared_ptr<void>;

    /// The newest console takes the lines of the `Log` functions.
    explicit Console(bool prints = true);
    ~Console();
    Console(const Console&) = delete;
    Console& operator=(const Console&) = delete;

    void MakeCurrent();
    void Write(const LogLine& line);

    /// Listeners run one at a time. Lines that a listener writes are printed, and not handed to listeners again.
    [[nodiscard]] Subscription Subscribe(std::function<void(const LogLine&)> listener);

    /// Writes to the current console, or only prints when there is none.
    static void WriteToCurrent(const LogLine& line);

    /// Turns "<color=...>" markup into a terminal's escape sequences, or drops it.
    static std::string RenderMarkup(std::string_view message, bool colored);

private:
    std::shared_ptr<State> state;
};

namespace Log
{

void Message(std::string_view message);
void Warning(std::string_view message);
void Error(std::string_view message);
void Exception(const std::exception_ptr& exception);

/// Runs an action whose failure must not stop its caller: an exception is logged. Tells whether it ran through.
template <class Action>
bool Guard(Action&& action)
{
    try
    {
        std::forward<Action>(action)();
        return true;
    }
    catch (...)
    {
        Exception(std::current_exception());
        return false;
    }
}

} // namespace Log
} // namespace Vessa
