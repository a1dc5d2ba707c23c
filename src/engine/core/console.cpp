#include "engine/core/console.hpp"

#include "engine/core/color.hpp"
#include "engine/core/exceptions.hpp"

#include <fmt/format.h>
#include <unistd.h>

#include <cstdio>
#include <mutex>
#include <vector>

namespace Vessa
{
namespace
{

std::string_view PrefixOf(LogType type)
{
    switch (type)
    {
    case LogType::Log:
        return "";
    case LogType::Warning:
        return "<color=orange>warning</color>: ";
    case LogType::Assert:
        return "<color=red>assertion</color>: ";
    case LogType::Exception:
        return "<color=red>exception</color>: ";
    case LogType::Error:
        break;
    }
    return "<color=red>error</color>: ";
}

void Print(const LogLine& line)
{
    std::FILE* stream = line.Type == LogType::Log ? stdout : stderr;
    const std::string text =
        Console::RenderMarkup(fmt::format("{}{}\n", PrefixOf(line.Type), line.Message), isatty(fileno(stream)) != 0);
    std::fwrite(text.data(), 1, text.size(), stream);
    std::fflush(stream);
}

} // namespace

struct Console::Listener
{
    std::function<void(const LogLine&)> Receive;
    bool Attached = true;
};

struct Console::State
{
    bool Prints = true;
    // Recursive, because a listener may write a line or end its own subscription.
    std::recursive_mutex Mutex;
    std::vector<std::shared_ptr<Listener>> Listeners;
    bool Delivering = false;

    /// Every live console, the current one last.
    static inline std::vector<std::shared_ptr<State>> Live;
    static inline std::mutex LiveMutex;

    void Write(const LogLine& line)
    {
        if (Prints)
            Print(line);

        const std::scoped_lock lock(Mutex);
        if (std::exchange(Delivering, true))
            return;
        for (const auto& listener : std::vector(Listeners))
        {
            if (listener->Attached)
                Log::Guard([&] { listener->Receive(line); });
        }
        Delivering = false;
    }
};

Console::Console(bool prints) : state(std::make_shared<State>())
{
    state->Prints = prints;
    MakeCurrent();
}

Console::~Console()
{
    const std::scoped_lock lock(State::LiveMutex);
    std::erase(State::Live, state);
}

void Console::MakeCurrent()
{
    const std::scoped_lock lock(State::LiveMutex);
    std::erase(State::Live, state);
    State::Live.push_back(state);
}

void Console::Write(const LogLine& line)
{
    state->Write(line);
}

Console::Subscription Console::Subscribe(std::function<void(const LogLine&)> listener)
{
    const auto entry = std::make_shared<Listener>(Listener{std::move(listener)});
    const std::scoped_lock lock(state->Mutex);
    state->Listeners.push_back(entry);
    return {entry.get(), [state = state, entry](void*)
            {
                const std::scoped_lock detaching(state->Mutex);
                entry->Attached = false;
                std::erase(state->Listeners, entry);
            }};
}

void Console::WriteToCurrent(const LogLine& line)
{
    std::shared_ptr<State> current;
    {
        const std::scoped_lock lock(State::LiveMutex);
        if (!State::Live.empty())
            current = State::Live.back();
    }
    if (current)
        current->Write(line);
    else
        Print(line);
}

std::string Console::RenderMarkup(std::string_view message, bool colored)
{
    constexpr std::string_view open = "<color=";
    constexpr std::string_view close = "</color>";
    constexpr std::size_t longestTag = 32;

    std::string text;
    while (!message.empty())
    {
        const std::size_t end = message.starts_with(open) ? message.substr(0, longestTag).find('>') : message.npos;
        if (end != message.npos)
        {
            if (const auto color = Color::Parse(message.substr(open.size(), end - open.size())); color && colored)
            {
                const Color32 bytes = Color32::From(*color);
                text += fmt::format("\x1b[38;2;{};{};{}m", bytes.r, bytes.g, bytes.b);
            }
            message.remove_prefix(end + 1);
        }
        else if (message.starts_with(close))
        {
            text += colored ? "\x1b[0m" : "";
            message.remove_prefix(close.size());
        }
        else
        {
            text += message.front();
            message.remove_prefix(1);
        }
    }
    return text;
}

void Log::Message(std::string_view message)
{
    Console::WriteToCurrent({LogType::Log, std::string(message)});
}

void Log::Warning(std::string_view message)
{
    Console::WriteToCurrent({LogType::Warning, std::string(message)});
}

void Log::Error(std::string_view message)
{
    Console::WriteToCurrent({LogType::Error, std::string(message)});
}

void Log::Exception(const std::exception_ptr& exception)
{
    Console::WriteToCurrent({LogType::Exception, ToString(exception)});
}

} // namespace Vessa
