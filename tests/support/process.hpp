// A real child process, whose output is collected and which never outlives its test.
#pragma once

#include <string>
#include <vector>

namespace Testing
{

class Process
{
public:
    /// The command is looked up on the PATH. Each piece of the environment is "NAME=value", added to our own.
    explicit Process(const std::vector<std::string>& command, const std::vector<std::string>& environment = {});
    ~Process();
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    /// The command that starts one of our own executables, which stand beside the tests.
    static std::vector<std::string> Ours(const std::string& executable, const std::vector<std::string>& arguments);

    int Id() const { return id; }
    void Signal(int signal) const;

    /// Reads until the output holds the text; false when the process ends, or says nothing for a minute, before that.
    [[nodiscard]] bool WaitForOutput(std::string_view text);

    /// Reads to the end. Gives the exit code, or the negated number of the signal that ended it.
    int Wait();

    /// Standard output and standard error, as far as they have been read.
    const std::string& Output() const { return output; }

private:
    bool ReadMore();

    int id = -1;
    int pipe = -1;
    std::string output;
};

} // namespace Testing
