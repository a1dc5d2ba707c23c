/*
 * Starts a command with both its output streams on one pipe and collects what it prints.
 * WaitForOutput and Wait both read through ReadMore, which kills a child that stays silent too
 * long. Wait forgets the id as it reaps the child, and from then on Signal and the destructor send
 * nothing to that number.
 */
#include "tests/support/process.hpp"

#include "engine/core/exceptions.hpp"
#include "engine/storage/files.hpp"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <iterator>
#include <sstream>
#include <utility>

namespace Testing
{
namespace
{

constexpr int PatienceMilliseconds = 60'000;

} // namespace

Process::Process(const std::vector<std::string>& command, const std::vector<std::string>& environment)
{
    // The env program sets the NAME=value words and then looks the command up itself. A command
    // that does not exist therefore shows as an exit code from env, not as the exception below.
    std::vector<std::string> words = {"env"};
    words.insert(words.end(), environment.begin(), environment.end());
    words.insert(words.end(), command.begin(), command.end());
    std::vector<char*> arguments;
    // These pointers lead into words, which must stay unchanged until the child has been started.
    for (std::string& word : words)
        arguments.push_back(word.data());
    arguments.push_back(nullptr);

    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0)
        throw Vessa::IOException("Could not make a pipe");
    pipe = ends[0];

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Both pipe ends close themselves when the child's program starts; the copies made here stay
    // open.
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDERR_FILENO);
    const int error = posix_spawnp(&id, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // While the parent held a writing end, reading would never reach the end of the output.
    close(ends[1]);
    if (error != 0)
        throw Vessa::IOException("Could not start " + command.front());
}

Process::~Process()
{
    if (id > 0)
    {
        Signal(SIGKILL);
        waitpid(id, nullptr, 0);
    }
    close(pipe);
}

std::vector<std::string> Process::Ours(const std::string& executable, const std::vector<std::string>& arguments)
{
    // When the tests are built for another machine they run in an emulator, and so must what they start.
    std::istringstream emulator(VERDALIS_EMULATOR);
    std::vector<std::string> command(std::istream_iterator<std::string>(emulator), {});
    command.push_back(Vessa::Files::ExecutableFolder() + "/" + executable);
    command.insert(command.end(), arguments.begin(), arguments.end());
    return command;
}

void Process::Signal(int signal) const
{
    if (id > 0)
        kill(id, signal);
}

bool Process::ReadMore()
{
    pollfd readable{.fd = pipe, .events = POLLIN};
    if (poll(&readable, 1, PatienceMilliseconds) <= 0)
    {
        // Once killed, the child can be reaped without blocking, and Wait gives -9 for it.
        Signal(SIGKILL);
        return false;
    }
    char bytes[4096];
    const ssize_t count = read(pipe, bytes, sizeof bytes);
    output.append(bytes, count > 0 ? static_cast<std::size_t>(count) : 0);
    return count > 0;
}

bool Process::WaitForOutput(std::string_view text)
{
    // Searches all the output so far, so text that was read earlier is found at once.
    while (output.find(text) == std::string::npos)
    {
        if (!ReadMore())
            return false;
    }
    return true;
}

int Process::Wait()
{
    while (ReadMore())
    {
    }
    int status = 0;
    // Taking the id away makes a second call throw, and keeps a number the system may reuse from
    // being signalled.
    if (id <= 0 || waitpid(std::exchange(id, -1), &status, 0) < 0)
        throw Vessa::InvalidOperationException("There is no process to wait for");
    return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
}

} // namespace Testing
